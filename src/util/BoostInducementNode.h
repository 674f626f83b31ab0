#pragma once
// The on-screen side of the boost prompts of model/BoostInducement.h.

namespace engine {
class Node;
}

// Shows or hides a prompt node; in its hurry-up phase the node blinks (fade
// out 0.25 s, fade in 0.5 s, wait 0.25 s, over and over) until it is shown
// calm again or hidden, which restores full opacity. With reduced motion it
// breathes instead: down to 160 and back over 1.5 s each way, never gone.
// Safe to call every frame.
void updateBoostInducementNode(engine::Node* node, bool visible, bool hurryUp);
