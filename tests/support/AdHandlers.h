#pragma once
// The ad bridge keeps its two message handlers for the life of the process;
// a test whose handlers capture its own locals forgets them when it ends.
// Call while the host has no ad methods, so nothing is created.

#include "platform/ADGConnection.h"

namespace testsupport {

inline void forgetAdHandlers() {
    ADGConnection::initADG("", "", 0, 0, nullptr);
    ADGConnection::initADGInterstitial("", 0, 0, 0, nullptr);
}

} // namespace testsupport
