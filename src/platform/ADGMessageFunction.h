#pragma once
// How the ad bridges pass a message of the ad network on: two C strings
// (message, detail), either of which may be null.

using ADGMessageFunction = void (*)(const char* message, const char* detail);

// Copies the message and hands it to the main thread, where the function held
// in `slot` at that moment (if any) receives it.
void deliverADGMessage(const ADGMessageFunction& slot, const char* message, const char* detail);
