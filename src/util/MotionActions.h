#pragma once
// The screens' and the room's motions under reduced motion
// (common/MotionSettings.h): a slide, a growth or a hop becomes a wait of
// the same length, so whatever a sequence does after it (a close action, a
// menu's buttons coming on, a hairball landing) keeps its time.

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace util {

// The motion itself, or with reduced motion on a wait as long as it.
engine::RefPtr<engine::ActionInterval> motionOrWait(engine::RefPtr<engine::ActionInterval> motion);

} // namespace util
