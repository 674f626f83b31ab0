#pragma once
// The desktop's answers to every host method the game calls: device class
// and version, analytics to analytics.jsonl, ad placeholders, sharing
// through the browser, store pages as web pages and reminders as desktop
// notifications; a card when no browser could be opened. Registered in
// engine::HostBridge under the host activity's class names.

#include "host/AdPlaceholders.h"
#include "host/AnalyticsLog.h"
#include "host/DesktopShare.h"
#include "host/HostEventLog.h"
#include "host/HostNotice.h"
#include "host/ReminderBoard.h"
#include "host/WebPageOpener.h"

#include "engine/base/HostBridge.h"

#include <string>

namespace host {

class DesktopServices {
public:
    struct Settings {
        std::string writableDir;   // ends in '/'
        bool interactive = true;   // false: headless, no browser or notifications
        DesktopShare::Opener opener;
        ReminderBoard::Notifier notifier;
    };

    explicit DesktopServices(Settings settings);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Registers every host method; unregisters them when destroyed.
    void registerHostMethods();

    // Once a frame (or when the loop wakes): due reminders, the ad
    // placeholders' and the notice's clocks, finished helper programs.
    void update(double dt);
    // The window lost the focus, and got it back (a share page may have been read).
    void windowUnfocused() { share_.windowUnfocused(); }
    void windowFocused() { share_.windowFocused(); }

    AdPlaceholders& ads() { return ads_; }
    const AdPlaceholders& ads() const { return ads_; }
    const HostNotice& notice() const { return notice_; }
    ReminderBoard& reminders() { return reminders_; }
    const AnalyticsLog& analytics() const { return analytics_; }
    const HostEventLog& eventLog() const { return eventLog_; }

    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";
    static constexpr const char* kHostLogFileName = "host.log";
    // The card shown when no browser could open a store page.
    static constexpr const char* kNoBrowserPageText = "desktopNoBrowserPage";

private:
    void registerActivity();
    void registerAnalytics();
    void registerAds();
    void registerSharing();
    void registerStorePages();
    void registerReminders();

    HostEventLog eventLog_;
    AnalyticsLog analytics_;
    AdPlaceholders ads_;
    HostNotice notice_;
    DesktopShare share_;
    WebPageOpener storePages_;
    ReminderBoard reminders_;
    engine::HostObjectPtr activity_;
};

// The version of this build, as the host reports it ("0.1.0").
const char* projectVersion();

} // namespace host
