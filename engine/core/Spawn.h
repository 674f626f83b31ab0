#pragma once
// Runs actions side by side; it lasts as long as the longest of them.

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    using Actions = std::vector<RefPtr<FiniteTimeAction>>;

    // Missing actions in the list are skipped.
    static RefPtr<Spawn> create(Actions actions);
    explicit Spawn(Actions actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Actions actions_;
    std::vector<bool> finished_;
};

} // namespace engine
