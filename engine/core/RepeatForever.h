#pragma once
// Runs an action again and again until stopped. Time past the end of one
// round starts the next, so a long frame may run several rounds.

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(const RefPtr<ActionInterval>& inner) {
        return makeRef<RepeatForever>(inner);
    }
    explicit RepeatForever(const RefPtr<ActionInterval>& inner) : inner_(inner) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace engine
