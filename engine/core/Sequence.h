#pragma once
// Runs actions one after another. Time left over when one ends within a
// frame goes to the next, so a long frame may finish several of them, and
// each starts from where the previous one left the target.

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    using Actions = std::vector<RefPtr<FiniteTimeAction>>;

    // Missing actions in the list are skipped.
    static RefPtr<Sequence> create(Actions actions);
    explicit Sequence(Actions actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    enum class State { Waiting, Running, Finished };

    Actions actions_;
    std::vector<double> startTimes_;
    std::vector<State> states_;
};

} // namespace engine
