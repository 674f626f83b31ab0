#pragma once
// Makes the target invisible.

#include "engine/core/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create() { return makeRef<Hide>(); }

protected:
    void execute() override { target_->setVisible(false); }
};

} // namespace engine
