/*
 * Checks the bridge through which engine code calls named host methods described by JNI-style
 * signatures. The fixture registers a small Activity class whose handlers return fixed values or
 * store their arguments. Tests look methods up or call them, then check the result, the stored
 * arguments and the log. The bridge is one shared instance, so each test registers its methods
 * anew and clears them afterwards.
 */
#include "engine/base/HostBridge.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using engine::HostArgs;
using engine::HostBridge;
using engine::HostObject;
using engine::HostObjectPtr;
using engine::HostValue;

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        activity = std::make_shared<HostObject>("Activity");
        // This handler and the one for sendEvent capture the fixture, so TearDown must clear the
        // bridge before the fixture is destroyed.
        bridge().registerStaticMethod("Activity", "getActivityObject", "()Ljava/lang/Object;",
                                      [this](const HostObjectPtr&, const HostArgs&) { return HostValue(activity); });
        bridge().registerMethod("Activity", "isPhone", "()Z",
                                [](const HostObjectPtr&, const HostArgs&) { return HostValue(true); });
        // The signature reads as three strings and an int in, nothing out. Calls are checked
        // against it before the handler runs.
        bridge().registerMethod("Activity", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                [this](const HostObjectPtr&, const HostArgs& args) {
                                    received = args;
                                    return HostValue();
                                });
    }
    void TearDown() override { bridge().clear(); }
    HostBridge& bridge() { return HostBridge::instance(); }

    HostObjectPtr activity;
    HostArgs received;
};

TEST_F(HostBridgeTest, LooksUpByClassNameAndSignature) {
    EXPECT_TRUE(bridge().getStaticMethodInfo("Activity", "getActivityObject", "()Ljava/lang/Object;"));
    // The name exists, but only with another signature: the return type is part of the key.
    EXPECT_FALSE(bridge().getStaticMethodInfo("Activity", "getActivityObject", "()Z"));
    EXPECT_FALSE(bridge().getStaticMethodInfo("Other", "getActivityObject", "()Ljava/lang/Object;"));
    EXPECT_FALSE(bridge().getStaticMethodInfo("Activity", "isPhone", "()Z")) << "an instance method is not static";
    EXPECT_TRUE(bridge().getMethodInfo("Activity", "isPhone", "()Z"));
}

TEST_F(HostBridgeTest, CallsThroughTheActivityObject) {
    // The static call supplies the object that the instance calls below need, so the ASSERT must
    // come before it is unpacked.
    const auto object = bridge().callStatic("Activity", "getActivityObject", "()Ljava/lang/Object;");
    ASSERT_TRUE(object);
    const auto self = std::get<HostObjectPtr>(*object);
    EXPECT_EQ(bridge().callOn(self, "isPhone", "()Z"), HostValue(true));
    bridge().callOn(self, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                    {std::string("Error"), std::string("Save"), std::string("ResetSaveCount"), 1});
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(engine::hostStringToUtf8(received[2]), "ResetSaveCount");
    // The object's class is known but has no such method, so the call gives an empty result.
    EXPECT_FALSE(bridge().callOn(self, "getVersionName", "()Ljava/lang/String;")) << "missing method";
}

TEST_F(HostBridgeTest, RefusesCallsThatDoNotMatchTheSignature) {
    testsupport::LogCapture log;
    const auto method = bridge().getMethodInfo("Activity", "sendEvent",
                                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    ASSERT_TRUE(method);
    // Three mismatches in turn: an int where the third string belongs, one argument instead of
    // four, and no object for an instance method. Each logs one line, and the handler never runs,
    // so received stays empty.
    bridge().call(*method, {std::string("a"), std::string("b"), 3, 4}, activity);
    bridge().call(*method, {std::string("a")}, activity);
    bridge().call(*method, {std::string("a"), std::string("b"), std::string("c"), 4}, nullptr);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(HostBridgeTest, RejectsMalformedSignatures) {
    testsupport::LogCapture log;
    // In turn: nothing at all, no parentheses, an unclosed list, no return type, void as a
    // parameter, a class name without its semicolon, and two return types.
    for (const char* signature : {"", "Z", "(Z", "()", "(V)V", "(Ljava/lang/String)V", "()ZZ"}) {
        EXPECT_FALSE(bridge().registerMethod("Activity", "m", signature, {})) << signature;
    }
}

} // namespace
