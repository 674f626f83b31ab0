#pragma once
// Keeps the system sound library's own diagnostics off the terminal. On a
// machine without a sound card ALSA prints a screenful of configuration
// errors while SDL looks for a device; the game already says, in one
// warning, that sound is off.

namespace host {

void silenceSoundLibraryDiagnostics();

} // namespace host
