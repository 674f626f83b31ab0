/*
 * Loads a screen's layout, plays its opening on entry and closes it once, from a button or the
 * back button. A derived screen calls loadLayout() before it enters the scene so that the opening
 * can fade the layout in. Closing goes through close(), whose last step runs the callback and then
 * removes the layer.
 */
#include "util/ModalScreenLayer.h"

#include "common/Common.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/ButtonRouting.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/layout/LayoutReader.h"

namespace util {

bool ModalScreenLayer::loadLayout(const std::string& path) {
    auto root = engine::LayoutReader::createNode(path);
    if (!root) return false;
    addChild(root);
    setRecursiveButtonAnimation(root.get());
    // A plain pointer is enough, as the root was added as a child above and stays in this layer's
    // tree.
    root_ = root.get();
    return true;
}

void ModalScreenLayer::routeButton(engine::Widget* button, std::function<void()> action) {
    util::routeButton(checker_, button, std::move(action));
}

void ModalScreenLayer::onEnter() {
    ModalLayer::onEnter();
    const float duration = Common::getMenuChangeActionDuration();
    if (root_ != nullptr) {
        root_->setOpacity(0);
        root_->runAction(engine::FadeIn::create(duration));
    }
    setScale(Common::getMenuChangeActionScale());
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void ModalScreenLayer::close() {
    // The flag is not cleared again, so a screen closes once in its lifetime.
    if (closing_) return;
    closing_ = true;
    const float duration = Common::getMenuChangeActionDuration();
    auto finish = engine::CallFunc::create([this] {
        const auto self = engine::retained(this);  // alive until the end of its own removal
        // The callback comes before the removal, so it still finds the screen in the scene.
        if (closeCallback_) closeCallback_();
        removeFromParent();
    });
    if (root_ != nullptr) {
        root_->runAction(engine::Sequence::create({engine::FadeOut::create(duration), finish}));
    } else {
        // With no layout there is nothing to fade, so the finish does not wait for the duration.
        runAction(finish);
    }
    runAction(engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()));
    playMenuButtonSE();
}

bool ModalScreenLayer::onBackButton() {
    close();
    // Also true while already closing, so a second press is used up here and does not reach the
    // dialog beneath.
    return true;
}

} // namespace util
