#include "ui/StoryPage.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "util/LayoutNodes.h"

#include "engine/core/EaseOut.h"
#include "engine/core/MoveBy.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/Sequence.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

constexpr float kCueBob = 6.0f;
constexpr float kCueBobSeconds = 0.6f;

// The cue bobs gently while it shows; with reduced motion it holds still.
void bob(engine::Node& cue) {
    if (isReducedMotion()) return;
    auto down = engine::EaseOut::create(engine::MoveBy::create(kCueBobSeconds, {0, -kCueBob}), 2.0f);
    auto up = engine::EaseOut::create(engine::MoveBy::create(kCueBobSeconds, {0, kCueBob}), 2.0f);
    cue.runAction(engine::RepeatForever::create(engine::Sequence::create({down, up})));
}

// The cue shows while more of the text lies below the box.
void followScroll(engine::Node& cue, engine::ListView& list) {
    auto* view = &list;
    auto* shown = &cue;
    const auto update = [view, shown](float) {
        shown->setVisible(view->getScrollOffset() < view->getMaxScrollOffset() - 0.5f);
    };
    update(0);
    cue.schedule(update, "follow_story_scroll");
}

// The layout's text area is the box the story must fit in; a taller text
// goes into a vertical list of that box, cut to whole lines, where it
// scrolls and comes to rest a whole line at a time, so no line is ever cut
// through. The cue below the box says that more follows.
engine::ListView* scrollWhenTaller(engine::Text& text) {
    const engine::Size box = text.getTextAreaSize();
    const engine::Size taken = text.getAutoRenderSize();
    const int lines = text.getVirtualRenderer()->getLineCount();
    if (box.width <= 0 || box.height <= 0 || taken.height <= box.height || lines <= 0) return nullptr;
    const float lineHeight = taken.height / static_cast<float>(lines);
    const float shownHeight = std::max(1.0f, std::floor(box.height / lineHeight)) * lineHeight;
    engine::Node* parent = text.getParent();
    auto list = engine::ListView::create();
    list->setName(kStoryTextScrollName);
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setBounceEnabled(true);
    list->setRestingStep(lineHeight);
    list->setContentSize({box.width, shownHeight});
    list->setAnchorPoint(text.getAnchorPoint());
    list->setPosition(text.getPosition());
    list->setLocalZOrder(text.getLocalZOrder());
    const auto held = engine::retained(&text);
    text.setTextAreaSize({box.width, 0});
    parent->addChild(list);
    list->pushBackCustomItem(held);
    list->doLayout();
    return list.get();
}

} // namespace

std::optional<StoryPage> buildStoryPage(const StoryRecord& story) {
    const std::string path = Common::getLayoutDirLanguage(kStoryItemLayout);
    auto root = engine::LayoutReader::createNode(path);
    if (!root) return std::nullopt;
    auto* page = util::findLayoutNode<engine::Widget>(root.get(), "base_node", path);
    if (page == nullptr) return std::nullopt;
    engine::Node* cue = util::findLayoutNode<engine::Node>(page, kStoryMoreCueName, path);
    if (cue != nullptr) cue->setVisible(false);
    if (auto* text = util::findLayoutNode<engine::Text>(page, "text", path)) {
        text->setString(story.explanation);
        engine::ListView* list = scrollWhenTaller(*text);
        if (list != nullptr && cue != nullptr) {
            followScroll(*cue, *list);
            bob(*cue);
        }
    }
    auto* image = util::findLayoutNode<engine::ImageView>(page, "image", path);
    if (image != nullptr && !story.iconFileName.empty()) image->loadTexture(story.iconFileName);
    return StoryPage{root, page};
}
