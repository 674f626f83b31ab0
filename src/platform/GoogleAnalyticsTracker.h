#pragma once
// Analytics as the game sees it: screens and events, sent on the main thread.
// Game code goes through Common::analyticsSendScreen / analyticsSendEvent,
// which add the build-wide prefix; this facade forwards to the host bridge.

#include "platform/GoogleAnalyticsData.h"

class GoogleAnalyticsTracker {
public:
    static void setup(const GoogleAnalyticsData& data);
    static void sendScreen(const char* screenName);
    static void sendEvent(const char* category, const char* action, const char* label, int value);
};
