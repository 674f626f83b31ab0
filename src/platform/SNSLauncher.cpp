/*
 * Sends the public share calls down one of two routes of the Android side: a launch with a given
 * image, or a screenshot that is taken first and then shared. Null C strings become empty strings
 * here, before they reach std::string parameters. The callback is moved along, and the return to
 * the foreground is forwarded so that it can run.
 */
#include "platform/SNSLauncher.h"

#include "platform/SNSLauncherAndroid.h"

#include <string>
#include <utility>

namespace {

using Service = SNSLauncherAndroid::kServiceType;

// Building a std::string from a null pointer is undefined, hence the test.
std::string textOrEmpty(const char* text) { return text ? text : ""; }

void launch(Service service, const char* text, const char* url, const char* imagePath,
            SNSLauncher::Callback callback) {
    SNSLauncherAndroid::launchSNS(service, textOrEmpty(text), textOrEmpty(url), textOrEmpty(imagePath),
                                  std::move(callback));
}

void launchWithScreenShot(Service service, const char* text, const char* url, SNSLauncher::Callback callback) {
    SNSLauncherAndroid::saveScreenShot(service, textOrEmpty(text), textOrEmpty(url), std::move(callback));
}

} // namespace

void SNSLauncher::launchTwitter(const char* text, const char* url, const char* imagePath, Callback callback) {
    launch(Service::Twitter, text, url, imagePath, std::move(callback));
}

void SNSLauncher::launchFacebook(const char* text, const char* url, const char* imagePath, Callback callback) {
    launch(Service::Facebook, text, url, imagePath, std::move(callback));
}

void SNSLauncher::launchTwitterWithScreenShot(const char* text, const char* url, Callback callback) {
    launchWithScreenShot(Service::Twitter, text, url, std::move(callback));
}

void SNSLauncher::launchFacebookWithScreenShot(const char* text, const char* url, Callback callback) {
    launchWithScreenShot(Service::Facebook, text, url, std::move(callback));
}

// Nothing to do here: a pending share is settled on the way back.
void SNSLauncher::onEnterBackground() {}

void SNSLauncher::onEnterForeground() { SNSLauncherAndroid::onEnterForeground(); }
