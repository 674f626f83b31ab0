#pragma once
// The host side of the interstitial advertisement: the host activity shows
// and finishes it and reports its messages back.

#include "platform/ADGMessageFunction.h"

#include <string>

class ADGInterstitialForAndroid {
public:
    static void initADG(const std::string& locationId, int a, int b, int c, ADGMessageFunction messageFunction);
    static void finishADG();

    // Native entry: the host activity reports an interstitial message, on any
    // thread; it reaches the message function on the main thread.
    static void receiveAdMessage(const char* message, const char* detail);
};
