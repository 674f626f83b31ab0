#pragma once
// The clean slate after a test that launched the real game (the game
// application's launch, or the desktop host's setup and session around
// it). A launch leaves more behind than a new game: the writable folder it
// chose, and the one game application, which lives as long as the process
// and stops animating when sent to the background. The next test's launch
// must find them as a fresh process would.

#include "support/NewGame.h"

#include "model/GameTables.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Application.h"

#include <filesystem>
#include <system_error>

namespace testsupport {

inline void forgetLaunchedGame() {
    if (engine::Application* application = engine::Application::instance()) application->startAnimation();
    initCalcTable();  // a test that launched nothing has no tables to reset the game with yet
    engine::FileUtils::instance().setWritablePath("");
    endNewGame();
}

// Held by a test of the desktop host from before its setup runs (the setup
// moves into the data folder's parent) until after its session has gone.
class HostedGameSlate {
public:
    HostedGameSlate() = default;
    HostedGameSlate(const HostedGameSlate&) = delete;
    HostedGameSlate& operator=(const HostedGameSlate&) = delete;
    ~HostedGameSlate() {
        forgetLaunchedGame();
        std::error_code ignored;
        std::filesystem::current_path(launchDir_, ignored);
    }

private:
    std::filesystem::path launchDir_ = std::filesystem::current_path();
};

} // namespace testsupport
