#pragma once
// The host side of sharing: captures the screen through the engine and asks
// the host activity to open the service's share screen. Keeps at most one
// pending completion callback; a new share replaces it.

#include <functional>
#include <string>

class SNSLauncherAndroid {
public:
    enum class kServiceType { Twitter = 0, Facebook = 1 };
    using Callback = std::function<void(bool completed)>;

    // Writes the current screen to `path` and reports (success, written path).
    using CaptureDone = std::function<void(bool succeeded, const std::string& fullPath)>;
    using ScreenCapture = std::function<void(const std::string& path, CaptureDone done)>;
    // Installed by whoever owns the renderer; without one every capture fails.
    static void setScreenCapture(ScreenCapture capture);

    static constexpr const char* kScreenShotFileName = "screenshot.png";

    static void saveScreenShot(kServiceType service, const std::string& text, const std::string& url,
                               Callback callback);
    static void launchSNS(kServiceType service, const std::string& text, const std::string& url,
                          const std::string& imagePath, Callback callback);
    // The host's word on the pending share: done, or it never reached the
    // service (no browser could show it). The desktop host says so once the
    // page is with the browser; the phone's says nothing, and the return to
    // the foreground completes the share.
    static void onShareFinished(bool completed);
    static void onEnterForeground();

    // "twitter" or "facebook", as the host knows them.
    static const char* serviceName(kServiceType service);
};
