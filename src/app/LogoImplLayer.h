#pragma once
// The title image for one second of frame time, or until the first touch;
// then the game scene replaces the logo scene, with no transition. The
// room's files load meanwhile, so the frame that builds the room is short.

#include "engine/core/Layer.h"
#include "engine/layout/ContentPreloader.h"

#include <string>

class LogoImplLayer : public engine::Layer {
public:
    static engine::RefPtr<LogoImplLayer> create();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // "image_ext/ui/logo/<lang>/title.png" for the current language.
    static std::string getTitleImagePath();

    // Real time each logo frame may spend loading the room's files.
    static constexpr double kPreloadSecondsPerFrame = 0.008;

private:
    float remainingTime_ = 1.0f;
    engine::ContentPreloader roomContent_;
};
