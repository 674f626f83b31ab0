/*
 * Swaps a motion for a plain delay of equal duration under reduced motion; null passes through
 * unchanged.
 */
#include "util/MotionActions.h"

#include "common/MotionSettings.h"

#include "engine/core/DelayTime.h"

namespace util {

engine::RefPtr<engine::ActionInterval> motionOrWait(engine::RefPtr<engine::ActionInterval> motion) {
    if (!motion || !isReducedMotion()) return motion;
    return engine::DelayTime::create(motion->getDuration());
}

} // namespace util
