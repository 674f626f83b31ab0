#pragma once
// Makes the target visible.

#include "engine/core/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

class Show : public ActionInstant {
public:
    static RefPtr<Show> create() { return makeRef<Show>(); }

protected:
    void execute() override { target_->setVisible(true); }
};

} // namespace engine
