#pragma once
// A screen-sized node that groups what a screen shows and handles; the base
// of the game's layers. Positioned by its bottom-left corner, scaled and
// rotated about its centre.

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    bool init() override;
};

} // namespace engine
