/*
 * Runs the paired fade and scale of a dialog. Opening and closing share one duration, so the fade
 * of the layout and the scaling of the layer run side by side.
 */
#include "util/ModalAnimation.h"

#include "common/Common.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/Node.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"

namespace util {

void runModalOpenAnimation(engine::Node* layer, engine::Node* baseNode) {
    const float duration = Common::getMenuChangeActionDuration();
    if (baseNode) {
        // Start values are set before the actions, so the dialog does not begin from its full
        // look.
        baseNode->setOpacity(0);
        baseNode->runAction(engine::FadeIn::create(duration));
    }
    layer->setScale(Common::getMenuChangeActionScale());
    layer->runAction(engine::ScaleTo::create(duration, 1.0f));
}

void runModalCloseAnimation(engine::Node* layer, engine::Node* baseNode, std::function<void()> then) {
    const float duration = Common::getMenuChangeActionDuration();
    // Without a layout root the layer itself fades, so `then` still has a sequence to run at the
    // end of.
    engine::Node* fading = baseNode ? baseNode : layer;
    fading->runAction(engine::Sequence::create({engine::FadeOut::create(duration), engine::CallFunc::create(std::move(then))}));
    layer->runAction(engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()));
}

} // namespace util
