/*
 * Keeps the tracking id in process-wide state and sends screens and events to the host activity.
 * Sends do not read the id, so they do not depend on setup; until setup runs, getTrackingId
 * returns an empty string.
 */
#include "platform/GoogleAnalyticsTrackerAndroid.h"

#include "platform/HostActivity.h"

#include <string_view>

namespace {

std::string& trackingId() {
    static std::string id;
    return id;
}

// Fetches the activity afresh for each send, then resolves the method by name and signature, so
// both must match what the host declares.
void callActivity(std::string_view method, std::string_view signature, const engine::HostArgs& args) {
    const auto activity = getHostActivity();
    if (!activity) {
        return;
    }
    auto& bridge = engine::HostBridge::instance();
    if (const auto info = bridge.getMethodInfo(activity->className(), method, signature)) {
        bridge.call(*info, args, activity);
    }
}

} // namespace

void GoogleAnalyticsTrackerAndroid::setup(const GoogleAnalyticsData& data) { trackingId() = data.trackingId; }

const std::string& GoogleAnalyticsTrackerAndroid::getTrackingId() { return trackingId(); }

void GoogleAnalyticsTrackerAndroid::sendScreen(const char* screenName) {
    callActivity("sendScreen", "(Ljava/lang/String;)V", {engine::utf8ToHostString(screenName)});
}

void GoogleAnalyticsTrackerAndroid::sendEvent(const char* category, const char* action, const char* label,
                                              int value) {
    callActivity("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                 {engine::utf8ToHostString(category), engine::utf8ToHostString(action),
                  engine::utf8ToHostString(label), value});
}
