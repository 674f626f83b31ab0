#include "ui/SecondaryScreen.h"

#include "common/Common.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/layout/LayoutReader.h"

namespace ui {

bool SecondaryScreen::acceptsRelease(engine::Widget* sender, engine::TouchEventType type) {
    return checker_.check(sender, type) && type == engine::TouchEventType::Ended && !closing_;
}

void SecondaryScreen::startOpenAction(const std::vector<engine::Node*>& fadedRoots) {
    fadedRoots_ = fadedRoots;
    const float duration = Common::getMenuChangeActionDuration();
    for (engine::Node* root : fadedRoots) {
        root->setOpacity(0);
        root->runAction(engine::FadeIn::create(duration));
    }
    setScale(Common::getMenuChangeActionScale());
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void SecondaryScreen::startCloseAction(const std::vector<engine::Node*>& fadedRoots) {
    if (closing_) return;
    closing_ = true;
    const float duration = Common::getMenuChangeActionDuration();
    for (engine::Node* root : fadedRoots) root->runAction(engine::FadeOut::create(duration));
    runAction(engine::Sequence::create({engine::ScaleTo::create(duration, Common::getMenuChangeActionScale()),
                                        engine::CallFunc::create([this] {
                                            if (closeCallback_) closeCallback_();
                                            removeFromParent();
                                        })}));
}

bool SecondaryScreen::onBackButton() {
    if (!closing_) {
        startCloseAction(fadedRoots_);
        util::playMenuButtonSE();
    }
    return true;
}

engine::Node* SecondaryScreen::addLanguageLayout(const char* layoutName, std::string& file) {
    file = Common::getLayoutDirLanguage(layoutName);
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return nullptr;
    addChild(root);
    util::setRecursiveButtonAnimation(root.get());
    return root.get();
}

} // namespace ui
