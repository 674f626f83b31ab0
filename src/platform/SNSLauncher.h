#pragma once
// Sharing the game to Twitter or Facebook with a text, a URL and an image.
// A share counts as completed when the game returns to the foreground, or
// as soon as the host says how it went (the desktop does once the share
// page is with the browser); the completion callback runs then, with false
// for a share that never reached the service.

#include <functional>

class SNSLauncher {
public:
    using Callback = std::function<void(bool completed)>;

    // Any of the texts may be null (taken as empty).
    static void launchTwitter(const char* text, const char* url, const char* imagePath, Callback callback);
    static void launchFacebook(const char* text, const char* url, const char* imagePath, Callback callback);
    // Shares a capture of the current screen.
    static void launchTwitterWithScreenShot(const char* text, const char* url, Callback callback);
    static void launchFacebookWithScreenShot(const char* text, const char* url, Callback callback);

    static void onEnterBackground();
    // Completes a pending share.
    static void onEnterForeground();
};
