/*
 * Replaces ALSA's error handler with one that discards each message, for the whole process.
 */
#include "host/QuietSoundLibrary.h"

#include <alsa/asoundlib.h>

namespace host {
namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void silenceSoundLibraryDiagnostics() { snd_lib_error_set_handler(ignoreAlsaMessage); }

} // namespace host
