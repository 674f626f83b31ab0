/*
 * Forwards analytics calls unchanged to the Android bridge, adding no checks or state of its own,
 * so callers must pass strings that bridge can convert.
 */
#include "platform/GoogleAnalyticsTracker.h"

#include "platform/GoogleAnalyticsTrackerAndroid.h"

void GoogleAnalyticsTracker::setup(const GoogleAnalyticsData& data) { GoogleAnalyticsTrackerAndroid::setup(data); }

void GoogleAnalyticsTracker::sendScreen(const char* screenName) { GoogleAnalyticsTrackerAndroid::sendScreen(screenName); }

void GoogleAnalyticsTracker::sendEvent(const char* category, const char* action, const char* label, int value) {
    GoogleAnalyticsTrackerAndroid::sendEvent(category, action, label, value);
}
