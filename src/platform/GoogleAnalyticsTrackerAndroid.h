#pragma once
// The host side of analytics: the activity owns the real tracker, so a send
// is one call of its sendScreen or sendEvent. When the host lacks the
// activity or the method, the report is dropped.

#include "platform/GoogleAnalyticsData.h"

#include <string>

class GoogleAnalyticsTrackerAndroid {
public:
    // Keeps the tracking id for the life of the process; the host has its own.
    static void setup(const GoogleAnalyticsData& data);
    static const std::string& getTrackingId();
    static void sendScreen(const char* screenName);
    static void sendEvent(const char* category, const char* action, const char* label, int value);
};
