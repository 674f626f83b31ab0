#pragma once
// The application object the engine drives: the launch sequence, and what
// happens each time the game goes to the background and comes back.

#include "engine/core/Application.h"

class GameApplication : public engine::Application {
public:
    static constexpr const char* kViewName = "app-velune0002";
    static constexpr double kFrameInterval = 1.0 / 60.0;
    static constexpr int kNotStartedReminderId = 0;
    static constexpr int kNotStartedReminderDelay = 259200; // 3 days

    // What the rendering surface is asked for (8-bit colour channels, 24-bit
    // depth, 8-bit stencil); the 2D renderer has no use for depth or stencil.
    struct ContextAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };

    void initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillAutosave() override;
    void applicationScreenSizeChanged(int width, int height) override;

    const ContextAttributes& getContextAttributes() const { return contextAttributes_; }

private:
    ContextAttributes contextAttributes_;
};
