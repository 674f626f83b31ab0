/*
 * Turns a story record into a page node for the diary and for the announcement of a new story.
 * buildStoryPage loads a fresh layout on each call, sets text and picture, and moves a text that
 * overflows its box into a scrolling list.
 */
#include "ui/StoryPage.h"

#include "common/Common.h"
#include "util/LayoutNodes.h"

#include "engine/layout/LayoutReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

// The layout's text area is the box the story must fit in; a taller text
// goes into a vertical list of that box, where it scrolls.
void scrollWhenTaller(engine::Text& text) {
    const engine::Size box = text.getTextAreaSize();
    // Without a box of positive size there is nothing to overflow. In a box 300 high, a text of
    // 300 stays as it is and one of 301 scrolls.
    if (box.width <= 0 || box.height <= 0 || text.getAutoRenderSize().height <= box.height) return;
    engine::Node* parent = text.getParent();
    auto list = engine::ListView::create();
    list->setName(kStoryTextScrollName);
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setBounceEnabled(true);
    list->setContentSize(box);
    // The list takes over the text's anchor, position and order, so it covers the same spot in the
    // layout.
    list->setAnchorPoint(text.getAnchorPoint());
    list->setPosition(text.getPosition());
    list->setLocalZOrder(text.getLocalZOrder());
    // Keeps the text alive while it changes parents.
    const auto held = engine::retained(&text);
    // Only the height is given up; the width stays, so the lines break as before. The box was read
    // above because this call overwrites it.
    text.setTextAreaSize({box.width, 0});
    parent->addChild(list);
    list->pushBackCustomItem(held);
    list->doLayout();
}

} // namespace

std::optional<StoryPage> buildStoryPage(const StoryRecord& story) {
    const std::string path = Common::getLayoutDirLanguage(kStoryItemLayout);
    auto root = engine::LayoutReader::createNode(path);
    if (!root) return std::nullopt;
    auto* page = util::findLayoutNode<engine::Widget>(root.get(), "base_node", path);
    if (page == nullptr) return std::nullopt;
    if (auto* text = util::findLayoutNode<engine::Text>(page, "text", path)) {
        text->setString(story.explanation);
        scrollWhenTaller(*text);
    }
    auto* image = util::findLayoutNode<engine::ImageView>(page, "image", path);
    if (image != nullptr && !story.iconFileName.empty()) image->loadTexture(story.iconFileName);
    // The page is a plain pointer into the tree, so the root goes with it to keep it alive until
    // the caller has placed it.
    return StoryPage{root, page};
}
