/*
 * Connects the host methods the game calls by name to the objects that carry them out.
 * registerHostMethods() puts a handler for each into the shared bridge; most handlers unpack their
 * arguments and pass them to the ads, sharing, store page, reminder or analytics member. The
 * handlers hold a pointer to this object, so it must stay in place while they are registered, and
 * the destructor takes them out again. update() has to be called regularly for reminders, ad and
 * notice clocks and finished helper programs to move on.
 */
#include "host/DesktopServices.h"

#include "host/ProcessLauncher.h"

#include "platform/HostActivity.h"
#include "platform/StorePage.h"

namespace host {
namespace {

using engine::HostArgs;
using engine::HostObjectPtr;
using engine::HostValue;

std::string text(const HostArgs& args, std::size_t i) { return engine::hostStringToUtf8(args.at(i)); }
int integer(const HostArgs& args, std::size_t i) { return std::get<int>(args.at(i)); }

engine::HostBridge& bridge() { return engine::HostBridge::instance(); }

void onActivity(const char* name, const char* signature, engine::HostFunction function) {
    bridge().registerMethod(kHostActivityClassName, name, signature, std::move(function));
}

} // namespace

const char* projectVersion() { return VELUNE_VERSION; }

// Members are built in the order the header declares them, and that order matters. The event log
// and the notice come before share_, which keeps references to both. The opener is copied for
// share_ first and only then moved into storePages_; the other way round, share_ would get an
// emptied one. Headless runs give the reminders an empty notifier.
DesktopServices::DesktopServices(Settings settings)
    : eventLog_(settings.writableDir + kHostLogFileName),
      analytics_(settings.writableDir + kAnalyticsFileName),
      ads_(eventLog_),
      share_(eventLog_, notice_, settings.interactive, settings.opener),
      storePages_(eventLog_, settings.interactive, std::move(settings.opener)),
      reminders_(eventLog_, settings.interactive ? std::move(settings.notifier) : ReminderBoard::Notifier()),
      activity_(std::make_shared<engine::HostObject>(kHostActivityClassName)) {
    // A headless run has no player to press the card's button, so the interstitial closes by
    // itself.
    if (!settings.interactive) ads_.setInterstitialAutoClose(1.0);
}

DesktopServices::~DesktopServices() {
    // This body runs before the members are destroyed, so the handlers are gone before the objects
    // they use.
    bridge().unregisterClass(kHostActivityClassName);
    bridge().unregisterClass(kAdBridgeClassName);
}

void DesktopServices::registerHostMethods() {
    registerActivity();
    registerAnalytics();
    registerAds();
    registerSharing();
    registerStorePages();
    registerReminders();
}

void DesktopServices::update(double dt) {
    reminders_.deliverDue();
    ads_.update(dt);
    notice_.update(dt);
    ProcessLauncher::reapFinished();
}

// The arguments below were checked against the signatures by the bridge, so
// the conversions cannot fail.

void DesktopServices::registerActivity() {
    // This one is static because the game needs it to get the activity object in the first place;
    // the methods added by onActivity() are then called on that object.
    bridge().registerStaticMethod(kHostActivityClassName, kGetActivityObjectName,
                                  kGetActivityObjectSignature,
                                  [this](const HostObjectPtr&, const HostArgs&) { return HostValue(activity_); });
    // A portrait window plays a phone.
    onActivity("isPhone", "()Z", [](const HostObjectPtr&, const HostArgs&) { return HostValue(true); });
    onActivity("getVersionName", "()Ljava/lang/String;", [](const HostObjectPtr&, const HostArgs&) {
        return HostValue(std::string(projectVersion()));
    });
    onActivity("getNavigationBarHeight", "()I", [](const HostObjectPtr&, const HostArgs&) { return HostValue(0); });
}

void DesktopServices::registerAnalytics() {
    onActivity("sendScreen", "(Ljava/lang/String;)V", [this](const HostObjectPtr&, const HostArgs& args) {
        analytics_.sendScreen(text(args, 0));
        return HostValue();
    });
    onActivity("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
               [this](const HostObjectPtr&, const HostArgs& args) {
                   // The indices follow the signature: three strings at 0 to 2, then the int at 3.
                   // Changing one means changing the other.
                   analytics_.sendEvent(text(args, 0), text(args, 1), text(args, 2), integer(args, 3));
                   return HostValue();
               });
}

void DesktopServices::registerAds() {
    // The returned object stands for the banner; the methods registered below receive it as self.
    bridge().registerStaticMethod(
        kAdBridgeClassName, "initADG",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IID)Ljava/lang/Object;",
        [this](const HostObjectPtr&, const HostArgs& args) { return HostValue(ads_.createBanner(args)); });
    // One handler serves all the banner methods, and bannerCall() tells them apart by name. The
    // name is copied into a string, so the handler does not depend on the caller's pointer.
    const auto bannerMethod = [this](const char* name, const char* signature) {
        bridge().registerMethod(kAdBridgeClassName, name, signature,
                                [this, method = std::string(name)](const HostObjectPtr& self, const HostArgs& args) {
                                    ads_.bannerCall(self, method, args);
                                    return HostValue();
                                });
    };
    for (const char* name : {"startADG", "showADG", "hideADG", "pauseADG", "resumeADG"}) bannerMethod(name, "()V");
    bannerMethod("changeLocationADG", "(Ljava/lang/String;Ljava/lang/String;)V");
    bannerMethod("changeMarginADG", "(IIII)V");

    // Only the first argument is used; the three ints are accepted because the signature has them.
    onActivity("initADGInterstitial", "(Ljava/lang/String;III)V", [this](const HostObjectPtr&, const HostArgs& args) {
        ads_.showInterstitial(text(args, 0));
        return HostValue();
    });
    onActivity("finishADGInterstitial", "()V", [this](const HostObjectPtr&, const HostArgs&) {
        ads_.finishInterstitial();
        return HostValue();
    });
}

void DesktopServices::registerSharing() {
    onActivity("launchSNS", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               [this](const HostObjectPtr&, const HostArgs& args) {
                   share_.launch(text(args, 0), text(args, 1), text(args, 2), text(args, 3));
                   return HostValue();
               });
}

// The store pages of the game are web pages on the desktop.
void DesktopServices::registerStorePages() {
    onActivity(kOpenURLMethodName, kOpenURLSignature, [this](const HostObjectPtr&, const HostArgs& args) {
        // The answer arrives through the callback, so the game's call returns without waiting for
        // it, and a failure reaches the player only as the notice card.
        storePages_.open("store page", text(args, 0), [this](bool opened) {
            if (!opened) notice_.show(kNoBrowserPageText);
        });
        return HostValue();
    });
}

void DesktopServices::registerReminders() {
    onActivity("sendLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V",
               [this](const HostObjectPtr&, const HostArgs& args) {
                   reminders_.schedule(integer(args, 0), integer(args, 1), text(args, 2), text(args, 3));
                   return HostValue();
               });
    onActivity("cancelLocalNotification", "(I)V", [this](const HostObjectPtr&, const HostArgs& args) {
        reminders_.cancel(integer(args, 0));
        return HostValue();
    });
    onActivity("cancelAllLocalNotification", "()V", [this](const HostObjectPtr&, const HostArgs&) {
        reminders_.cancelAll();
        return HostValue();
    });
}

} // namespace host
