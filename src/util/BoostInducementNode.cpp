/*
 * Sets a prompt node's visibility and starts or stops its endless one-second blink. The node's own
 * running actions are the only state, so repeating a call with the same arguments neither restarts
 * the blink nor stacks a second one.
 */
#include "util/BoostInducementNode.h"

#include "engine/core/DelayTime.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/Node.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/Sequence.h"

#include <cstdint>

namespace {

constexpr float kBlinkFadeOutSeconds = 0.25f;
constexpr float kBlinkFadeInSeconds = 0.5f;
constexpr float kBlinkWaitSeconds = 0.25f;
constexpr std::uint8_t kFullOpacity = 255;

} // namespace

void updateBoostInducementNode(engine::Node* node, bool visible, bool hurryUp) {
    node->setVisible(visible);
    // Whatever action runs on the node counts as the blink: it would keep the blink from starting
    // and be stopped in its place.
    const bool running = node->getNumberOfRunningActions() > 0;
    if (visible && hurryUp) {
        if (!running) {
            node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::FadeOut::create(kBlinkFadeOutSeconds), engine::FadeIn::create(kBlinkFadeInSeconds),
                 engine::DelayTime::create(kBlinkWaitSeconds)})));
        }
    } else if (running) {
        node->stopAllActions();
        // Stopping can catch a fade halfway, so the opacity is put back by hand.
        node->setOpacity(kFullOpacity);
    }
}
