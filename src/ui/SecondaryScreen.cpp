/*
 * Carries a full screen from loading to removal. A subclass calls loadLanguageLayout and
 * routeButton while it is built; entering then plays the opening on the roots gathered so far, and
 * closing plays the reverse on the same list. The flag closing_ is shared by all the ways out: it
 * is set as closing starts and never cleared, and it also shuts off the routed buttons.
 */
#include "ui/SecondaryScreen.h"

#include "common/Common.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/ButtonRouting.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"

namespace ui {

engine::Node* SecondaryScreen::loadLanguageLayout(const char* layoutName) {
    layoutFile_ = Common::getLayoutDirLanguage(layoutName);
    layoutRoot_ = util::addLayoutWithPressedButtons(*this, layoutFile_);
    if (layoutRoot_ != nullptr) fadeWithScreen(layoutRoot_);
    return layoutRoot_;
}

void SecondaryScreen::routeButton(engine::Widget* button, std::function<void()> action) {
    util::routeButton(checker_, button, std::move(action), [this] { return !closing_; });
}

// The checker is asked first so that it sees presses and moves as well as releases; with the other
// tests in front, short-circuiting would keep those events from it.
bool SecondaryScreen::acceptsRelease(engine::Widget* sender, engine::TouchEventType type) {
    return checker_.check(sender, type) && type == engine::TouchEventType::Ended && !closing_;
}

void SecondaryScreen::onEnter() {
    ModalLayer::onEnter();
    startOpenAction();
}

void SecondaryScreen::startOpenAction() {
    const float duration = Common::getMenuChangeActionDuration();
    // Opacity and scale are set at once, before the actions take their first step, so the screen
    // does not flash at full size. A root added after entering misses this fade.
    for (engine::Node* root : fadedRoots_) {
        root->setOpacity(0);
        root->runAction(engine::FadeIn::create(duration));
    }
    setScale(Common::getMenuChangeActionScale());
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

// The close action runs at the end of the layer's own shrinking, so in the
// frame in which every root has faded out, whichever roots the screen has.
void SecondaryScreen::startCloseAction() {
    if (closing_) return;
    closing_ = true;
    const float duration = Common::getMenuChangeActionDuration();
    for (engine::Node* root : fadedRoots_) root->runAction(engine::FadeOut::create(duration));
    runAction(engine::Sequence::create({engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()),
                                        engine::CallFunc::create([this] {
                                            // The callback has to come first: leaving the parent
                                            // may drop the last reference to the layer, and
                                            // closeCallback_ with it.
                                            if (closeCallback_) closeCallback_();
                                            removeFromParent();
                                        })}));
}

// startCloseAction has the same test, but without this one a second press would still play the tap
// sound.
void SecondaryScreen::close() {
    if (closing_) return;
    startCloseAction();
    util::playMenuButtonSE();
}

// Returns true even when the screen is already closing and close does nothing.
bool SecondaryScreen::onBackButton() {
    close();
    return true;
}

} // namespace ui
