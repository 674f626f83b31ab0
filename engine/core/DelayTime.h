#pragma once
// Does nothing for a while (a pause inside a sequence).

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration) { return makeRef<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
};

} // namespace engine
