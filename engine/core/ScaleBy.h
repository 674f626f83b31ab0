/*
 * Reuses the interpolation of ScaleTo but works out the end from the target's scale at each start,
 * so repeated runs compound.
 */
#pragma once
// Multiplies the target's scale by a factor; its reverse divides by it.

#include "engine/core/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(float duration, float factor) { return makeRef<ScaleBy>(duration, factor, factor); }
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY) {
        return makeRef<ScaleBy>(duration, factorX, factorY);
    }
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), factor_(factorX, factorY) {}

    void startWithTarget(Node* target) override {
        ScaleTo::startWithTarget(target);
        // Replaces the bare factors that the constructor passed as the end, and needs start_ from
        // the base call. From scale 2, a factor of 1.5 ends at 3.
        end_ = {start_.x * factor_.x, start_.y * factor_.y};
    }
    RefPtr<ScaleBy> reverse() const { return create(getDuration(), 1.0f / factor_.x, 1.0f / factor_.y); }

private:
    Vec2 factor_;
};

} // namespace engine
