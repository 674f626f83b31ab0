#pragma once
// `velune --headless`: the game with no window, on the manual clock at 60
// frames a second, driven by a script. Frames are drawn only when a
// screenshot asks for one.

#include "host/FrameDrawer.h"
#include "host/HeadlessTarget.h"
#include "host/HostSession.h"

#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace host {

class HeadlessHost : public HeadlessTarget {
public:
    // The manual clock starts at the wall clock's now, so calendar dates in
    // the game stay real.
    // Relative file names of the script are taken from `launchDir`.
    HeadlessHost(HostSession& session, FrameDrawer& drawer, std::unique_ptr<engine::Renderer> renderer,
                 std::string launchDir);

    void touchDown(float x, float y) override;
    void touchMove(float x, float y) override;
    void touchUp(float x, float y) override;
    void runFrame() override;
    void enterBackground() override;
    void enterForeground() override;
    void passTime(double seconds) override;
    void pressKey(HostKey key) override;
    void scrollWheel(float x, float y, float notches) override;
    [[noreturn]] void killProcess() override;
    bool screenshot(const std::string& file) override;
    bool dump(const std::string& file) override;
    bool writeUi(const std::string& file) override;
    std::optional<engine::Vec2> findShownNode(const std::string& name, int n) override;

    // The drawing size of headless frames unless --window-size gives one:
    // the portrait design resolution.
    static constexpr int kFrameWidth = 720;
    static constexpr int kFrameHeight = 1280;

private:
    HostSession& session_;
    FrameDrawer& drawer_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::string launchDir_;
    bool fingerDown_ = false;  // the game got the finger's down
};

// Runs the script (a file, or standard input when `scriptPath` is empty)
// with frames of `frameWidth` x `frameHeight` pixels; returns the exit status.
int runHeadless(HostSession& session, FrameDrawer& drawer, const std::string& scriptPath,
                const std::string& launchDir, int frameWidth, int frameHeight);

} // namespace host
