/*
 * Base fixture that brings the engine's shared singletons into a known state before each test.
 * SetUp() moves into a temporary directory, points files and settings there, fixes time, frame
 * size and language, and then declares the host methods that may be called. Tests act on the game
 * and compare what the host recorded through hostCalls(). A derived SetUp() has to call this one
 * before its own changes, or they are overwritten.
 */
#pragma once
// The launch of the game in a test: a fresh settings store file, a content
// folder "data" (text dictionary only) in the working directory, the manual
// clock, a recording host that answers analytics and reminders, and the
// silent audio backend.

#include "common/Common.h"
#include "support/FakeHost.h"
#include "support/LaunchedGame.h"
#include "support/TempDir.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// 2023-11-14 22:13:20 UTC: 19675 whole days after 1970-01-01.
constexpr double kLaunchTime = 1'700'000'000.0;
// 19675 days are 1,699,920,000 seconds, which leaves 80,000 of the launch day. Moving the clock on
// by 6,400 seconds therefore reaches the next UTC day.
constexpr int kDaysSinceEpoch = 19675;

// JNI method descriptors: this one takes three strings and an int, the next two ints and two
// strings, and both return void.
constexpr const char* kEventSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
constexpr const char* kNotificationSignature = "(IILjava/lang/String;Ljava/lang/String;)V";

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the directory changes, as TearDown() needs it to go back.
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        writeDictionary();
        engine::FileUtils::instance().setWritablePath(dir.file("writable"));
        // The store is a process-wide singleton that outlives a single test, so it is reset before
        // this test's own file is opened.
        engine::SettingsStore::instance().reset();
        engine::SettingsStore::instance().open(dir.file("settings.store"));
        engine::Clock::useManual(kLaunchTime);
        auto& director = engine::Director::instance();
        director.reset();
        director.setFrameSize(450, 800);
        engine::setLanguageOverride("en");
        // The fixture only borrows the backend through this pointer and does not delete it.
        audio = &engine::AudioEngine::instance().useNullBackend();

        host.provideActivity();
        host.provideActivityMethod("sendScreen", "(Ljava/lang/String;)V");
        host.provideActivityMethod("sendEvent", kEventSignature);
        host.provideActivityMethod("sendLocalNotification", kNotificationSignature);
        host.provideActivityMethod("cancelAllLocalNotification", "()V");
    }
    void TearDown() override {
        // Runs while dir and host still exist, since the members are destroyed only after
        // TearDown().
        testsupport::forgetLaunchedGame();
        std::filesystem::current_path(previousDir);
    }

    void writeDictionary() {
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (int i = 1; i <= 5; ++i) {
            // The first pass writes the key notificatinonNotStarted01 with the text "not started
            // 1"; the number in each text tells a test which entry was used.
            plist += "<key>notificatinonNotStarted0" + std::to_string(i) + "</key><string>not started " +
                     std::to_string(i) + "</string>\n";
        }
        plist += "</dict></plist>\n";
        std::filesystem::create_directories(dir.path() / "data/text/en");
        // ASSERT_TRUE leaves the function on failure with a plain return, so this helper has to
        // return void.
        ASSERT_TRUE(engine::writeFileAtomically(dir.file("data/text/en/strings.xml"), plist));
    }

    // "sendEvent AppCount/StartCount/1" and the like, for the calls made since `from`.
    std::vector<std::string> hostCalls(std::size_t from = 0) const {
        std::vector<std::string> out;
        // Passing the host.calls.size() noted before an action yields only the calls made after
        // it.
        for (std::size_t i = from; i < host.calls.size(); ++i) {
            const auto& call = host.calls[i];
            std::string line = call.method;
            for (std::size_t a = 0; a < call.args.size(); ++a) {
                line += a == 0 ? " " : "/";
                // At most one of these two tests matches. An argument that is neither a string nor
                // an int adds only its separator.
                if (const auto* text = std::get_if<std::string>(&call.args[a])) line += *text;
                if (const auto* number = std::get_if<int>(&call.args[a])) line += std::to_string(*number);
            }
            out.push_back(line);
        }
        return out;
    }

    // GoogleTest constructs a new fixture object for each test, so the directory and the host's
    // call record are never shared between tests.
    testsupport::TempDir dir;
    std::filesystem::path previousDir;
    testsupport::FakeHost host;
    engine::NullAudioBackend* audio = nullptr;
};

} // namespace apptest
