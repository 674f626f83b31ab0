/*
 * Sets a prompt node's visibility and starts, keeps or ends its hurry-up cue. No state is held
 * here: the tag of the action running on the node tells which cue is playing, so repeated calls
 * with the same arguments change nothing. A cue of the other kind is replaced, and a calm or
 * hidden prompt has its cue stopped.
 */
#include "util/BoostInducementNode.h"

#include "common/MotionSettings.h"

#include "engine/core/Action.h"
#include "engine/core/DelayTime.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/FadeTo.h"
#include "engine/core/Node.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/Sequence.h"

#include <cstdint>

namespace {

constexpr float kBlinkFadeOutSeconds = 0.25f;
constexpr float kBlinkFadeInSeconds = 0.5f;
constexpr float kBlinkWaitSeconds = 0.25f;
constexpr float kBreathSeconds = 1.5f;
constexpr std::uint8_t kBreathLowOpacity = 160;
constexpr std::uint8_t kFullOpacity = 255;
// Which of the two cues a prompt plays, so that switching reduced motion
// during the hurry-up changes it.
constexpr int kBlinkTag = 31001;
constexpr int kBreathTag = 31002;

// Each cycle ends at full opacity, so it repeats without a jump: a blink takes 0.25 + 0.5 + 0.25 =
// 1 s, a breath 1.5 + 1.5 = 3 s.
engine::RefPtr<engine::Action> hurryCue(bool reduced) {
    engine::RefPtr<engine::Action> cue;
    if (reduced) {
        cue = engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeTo::create(kBreathSeconds, kBreathLowOpacity), engine::FadeTo::create(kBreathSeconds, kFullOpacity)}));
        cue->setTag(kBreathTag);
    } else {
        cue = engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeOut::create(kBlinkFadeOutSeconds), engine::FadeIn::create(kBlinkFadeInSeconds),
             engine::DelayTime::create(kBlinkWaitSeconds)}));
        cue->setTag(kBlinkTag);
    }
    return cue;
}

} // namespace

void updateBoostInducementNode(engine::Node* node, bool visible, bool hurryUp) {
    node->setVisible(visible);
    const bool running = node->getNumberOfRunningActions() > 0;
    if (visible && hurryUp) {
        const bool reduced = isReducedMotion();
        // Leaves a matching cue alone; restarting it on every call would keep it at the start of
        // its fade.
        if (node->getActionByTag(reduced ? kBreathTag : kBlinkTag) != nullptr) return;
        node->stopAllActions();
        node->setOpacity(kFullOpacity);  // a blink cut short leaves none of its fade
        node->runAction(hurryCue(reduced));
    } else if (running) {
        // This stops every action on the node, not just the cue, so other animations belong on
        // another node.
        node->stopAllActions();
        node->setOpacity(kFullOpacity);
    }
}
