#include "util/ModalScreen.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/MotionActions.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"

namespace util {

engine::Node* ModalScreen::addLayout(const std::string& file) {
    layoutRoot_ = addLayoutWithPressedButtons(*this, file);
    if (layoutRoot_ != nullptr) fadeWithScreen(layoutRoot_);
    return layoutRoot_;
}

void ModalScreen::onEnter() {
    ModalLayer::onEnter();
    startOpenAction();
}

void ModalScreen::startOpenAction() {
    const float duration = Common::getMenuChangeActionDuration();
    for (engine::Node* root : fadedRoots_) {
        root->setOpacity(0);
        root->runAction(engine::FadeIn::create(duration));
    }
    // Reduced motion: the fade alone.
    if (isReducedMotion()) return;
    setScale(Common::getMenuChangeActionScale());
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

// The close action runs at the end of the layer's own shrinking (with
// reduced motion, a wait as long), so in the frame in which every root has
// faded out, whichever roots the screen has.
// The close action often removes what opened the screen: the screen keeps
// itself alive until it has left.
bool ModalScreen::startCloseAction() {
    if (closing_) return false;
    closing_ = true;
    const float duration = Common::getMenuChangeActionDuration();
    for (engine::Node* root : fadedRoots_) root->runAction(engine::FadeOut::create(duration));
    auto shrink = motionOrWait(engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()));
    runAction(engine::Sequence::create({shrink, engine::CallFunc::create([this] {
                                            const engine::RefPtr<ModalScreen> hold = engine::retained(this);
                                            if (closeCallback_) closeCallback_();
                                            removeFromParent();
                                        })}));
    return true;
}

void ModalScreen::close() {
    if (startCloseAction()) playMenuButtonSE();
}

bool ModalScreen::onBackButton() {
    close();
    return true;
}

} // namespace util
