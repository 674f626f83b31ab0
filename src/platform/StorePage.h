#pragma once
// Store pages are opened by the host activity's openURL: on the phone the
// store application, on the desktop the web page in the browser.

#include <string>

inline constexpr const char* kOpenURLMethodName = "openURL";
inline constexpr const char* kOpenURLSignature = "(Ljava/lang/String;)V";

// Asks the host to open the page; false (and one log line) when the host has
// no openURL.
bool openStorePage(const std::string& url);
