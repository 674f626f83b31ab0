/*
 * Interpolates from the opacity read when the action starts to the fixed end value, so a fade
 * begun halfway continues from there without a jump.
 */
#pragma once
// Changes the target's opacity to a value.

#include "engine/base/Geometry.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"

#include <cmath>
#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity) { return makeRef<FadeTo>(duration, opacity); }
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = target->getOpacity();
    }
    void update(float t) override {
        const float value = lerp(static_cast<float>(start_), static_cast<float>(end_), t);
        // Rounds to the nearest step instead of cutting off: from 255 to 0 at t = 0.5 the value
        // 127.5 becomes 128.
        target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
    }

private:
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

} // namespace engine
