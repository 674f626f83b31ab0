/*
 * Plays the game's host activity on the shared HostBridge: the constructor registers a static
 * getter for the activity object, and further methods are registered under the same class name.
 * The recording handlers append what they receive to public vectors, in the order the calls
 * arrive. They capture `this`, so the object must outlive the calls, and the destructor takes the
 * whole class off the bridge. Let only one live at a time, since registrations are shared by class
 * name.
 */
#pragma once
// A host activity for tests: hands itself out through getActivityObject,
// records the analytics it receives and answers the device questions it is
// told to, and the pages it is asked to open. Methods can be left out to play a host that lacks them.

#include "engine/base/HostBridge.h"
#include "platform/HostActivity.h"
#include "platform/StorePage.h"

#include <string>
#include <vector>

namespace testsupport {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    int value = 0;
    // Compares all four fields, so a test can match `events` with a list of expected events in one
    // check.
    bool operator==(const AnalyticsEvent&) const = default;
};

class FakeHostActivity {
public:
    // Missing also leaves out the method that opens pages, as registerAnalytics registers it with
    // the other two.
    enum class Analytics { Answered, Missing };

    explicit FakeHostActivity(Analytics analytics = Analytics::Answered) {
        engine::HostBridge::instance().registerStaticMethod(
            kHostActivityClassName, "getActivityObject", "()Ljava/lang/Object;",
            [this](const engine::HostObjectPtr&, const engine::HostArgs&) { return engine::HostValue(activity_); });
        if (analytics == Analytics::Answered) registerAnalytics();
    }
    // Until called, the host lacks isPhone and getVersionName.
    void answerIsPhone(bool phone) {
        engine::HostBridge::instance().registerMethod(
            kHostActivityClassName, "isPhone", "()Z",
            [phone](const engine::HostObjectPtr&, const engine::HostArgs&) { return engine::HostValue(phone); });
    }
    void answerVersionName(const std::string& name) {
        // The handler keeps its own copy of the name, as the caller's string may be gone when the
        // host is asked.
        engine::HostBridge::instance().registerMethod(
            kHostActivityClassName, "getVersionName", "()Ljava/lang/String;",
            [name](const engine::HostObjectPtr&, const engine::HostArgs&) { return engine::utf8ToHostString(name); });
    }
    ~FakeHostActivity() { engine::HostBridge::instance().unregisterClass(kHostActivityClassName); }
    // A copy would register nothing itself, yet its destructor would take the first object's
    // methods off the bridge.
    FakeHostActivity(const FakeHostActivity&) = delete;
    FakeHostActivity& operator=(const FakeHostActivity&) = delete;

    std::vector<std::string> screens;
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> openedPages;

private:
    void registerAnalytics() {
        auto& bridge = engine::HostBridge::instance();
        bridge.registerMethod(kHostActivityClassName, "sendScreen", "(Ljava/lang/String;)V",
                              [this](const engine::HostObjectPtr&, const engine::HostArgs& args) {
                                  screens.push_back(engine::hostStringToUtf8(args.at(0)));
                                  return engine::HostValue();
                              });
        bridge.registerMethod(kHostActivityClassName, "sendEvent",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                              [this](const engine::HostObjectPtr&, const engine::HostArgs& args) {
                                  // Arguments come in the order of the signature: three strings,
                                  // then the number, which std::get accepts only as an int.
                                  events.push_back({engine::hostStringToUtf8(args.at(0)),
                                                    engine::hostStringToUtf8(args.at(1)),
                                                    engine::hostStringToUtf8(args.at(2)), std::get<int>(args.at(3))});
                                  return engine::HostValue();
                              });
        bridge.registerMethod(kHostActivityClassName, kOpenURLMethodName, kOpenURLSignature,
                              [this](const engine::HostObjectPtr&, const engine::HostArgs& args) {
                                  openedPages.push_back(engine::hostStringToUtf8(args.at(0)));
                                  return engine::HostValue();
                              });
    }

    engine::HostObjectPtr activity_ = std::make_shared<engine::HostObject>(kHostActivityClassName);
};

} // namespace testsupport
