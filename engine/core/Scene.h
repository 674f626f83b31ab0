#pragma once
// The root of what is on screen; the director runs one scene at a time.
// It covers the design resolution, positioned by its bottom-left corner.

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    bool init() override;
};

} // namespace engine
