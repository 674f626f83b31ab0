/*
 * Checks that notification requests reach the activity's methods in the order made, and that they
 * vanish without a crash when the host cannot take them. A FakeHost records the calls.
 */
#include "platform/LocalNotification.h"

#include "support/FakeHost.h"

#include <gtest/gtest.h>

namespace {

using engine::HostArgs;
using testsupport::FakeHost;

constexpr const char* kSend = "(IILjava/lang/String;Ljava/lang/String;)V";

void provideAll(FakeHost& host) {
    host.provideActivity();
    host.provideActivityMethod("sendLocalNotification", kSend);
    host.provideActivityMethod("cancelLocalNotification", "(I)V");
    host.provideActivityMethod("cancelAllLocalNotification", "()V");
}

TEST(LocalNotificationTest, ForwardsToTheActivityWithAnEmptyTitle) {
    FakeHost host;
    provideAll(host);

    LocalNotification::schedule(0, 259200, "Come back", 2);
    LocalNotification::cancel(1);
    LocalNotification::cancelAll();

    ASSERT_EQ(host.methodsCalled(),
              (std::vector<std::string>{"sendLocalNotification", "cancelLocalNotification",
                                        "cancelAllLocalNotification"}));
    // The id and the delay come first, then a title that is always sent empty, then the text. The
    // last argument of schedule, 2, is not passed to the host.
    EXPECT_EQ(host.calls[0].args, (HostArgs{0, 259200, std::string(), std::string("Come back")}));
    EXPECT_EQ(host.calls[1].args, (HostArgs{1}));
    EXPECT_TRUE(host.calls[2].args.empty());
}

TEST(LocalNotificationTest, AHostWithoutTheMethodsOrActivityDropsRequests) {
    FakeHost host;
    LocalNotification::schedule(0, 10, "text", 2);
    LocalNotification::cancelAll();

    // An activity without notification methods.
    host.provideActivity();
    LocalNotification::schedule(1, 54, "text", 1);
    LocalNotification::cancel(1);
    LocalNotification::cancelAll();

    // Notification methods, but the host gives no activity.
    host.activity = nullptr;
    provideAll(host);
    LocalNotification::schedule(1, 54, "text", 1);
    // One check at the end covers the three situations above, since calls is not cleared between
    // them.
    EXPECT_TRUE(host.calls.empty());
}

} // namespace
