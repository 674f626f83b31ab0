/*
 * Passes a share to the host activity and holds its completion callback until the outcome is
 * known. A share with a screenshot first waits for the installed capture to report the written
 * path, then goes through launchSNS like any other. The callback is run by onShareFinished,
 * reached through the host's answer or the return to the foreground.
 */
#include "platform/SNSLauncherAndroid.h"

#include "platform/HostActivity.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <utility>

namespace {

SNSLauncherAndroid::ScreenCapture& screenCapture() {
    static SNSLauncherAndroid::ScreenCapture capture;
    return capture;
}

SNSLauncherAndroid::Callback& pendingCallback() {
    static SNSLauncherAndroid::Callback callback;
    return callback;
}

} // namespace

void SNSLauncherAndroid::setScreenCapture(ScreenCapture capture) { screenCapture() = std::move(capture); }

const char* SNSLauncherAndroid::serviceName(kServiceType service) {
    return service == kServiceType::Twitter ? "twitter" : "facebook";
}

void SNSLauncherAndroid::saveScreenShot(kServiceType service, const std::string& text, const std::string& url,
                                        Callback callback) {
    if (!screenCapture()) {
        engine::logWarning("sharing: no screen capture is available, the share is dropped");
        return;
    }
    const std::string path = engine::FileUtils::instance().writablePath() + kScreenShotFileName;
    // The texts and the callback are captured by value because the capture may report after this
    // function has returned.
    screenCapture()(path, [service, text, url, callback = std::move(callback)](bool succeeded,
                                                                                 const std::string& fullPath) {
        if (succeeded) launchSNS(service, text, url, fullPath, callback);
    });
}

void SNSLauncherAndroid::launchSNS(kServiceType service, const std::string& text, const std::string& url,
                                   const std::string& imagePath, Callback callback) {
    // Stored before the host is called, so an answer given during that call already finds it.
    pendingCallback() = std::move(callback);
    callHostActivity("launchSNS", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     {std::string(serviceName(service)), text, url, imagePath});
}

void SNSLauncherAndroid::onShareFinished(bool completed) {
    // Taken out first: the callback may start another share.
    Callback callback = std::exchange(pendingCallback(), nullptr);
    if (callback) callback(completed);
}

// Does nothing when the host has already answered, since that answer emptied the slot.
void SNSLauncherAndroid::onEnterForeground() { onShareFinished(true); }
