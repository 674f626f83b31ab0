/*
 * Turns a parsed node tree into live nodes, depth first. For each description, buildNode makes one
 * NodeProperties, createOfKind reads what is special to the kind, applyCommon reads what the kinds
 * share, and addChildren goes back to buildNode for the children. That one NodeProperties carries
 * the node's failure state through the steps, so a maker can read several values and test ok()
 * once. A failed node comes back null, its callers pass that up, and the whole tree is dropped.
 * Nested files are loaded through includes_, with loading_ as the chain of files in progress.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeProperties.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

// A text's picture grows with the square of these: bounded so that no layout
// line can ask for gigabytes.
constexpr int kMaxOutline = 32;
constexpr int kMaxFontSize = 512;

// [SECTION] One node of each kind

// Every property defaults to what the node has, so an included layout's root
// keeps what its own file gave it.
void applyCommon(NodeProperties& props, Node& node) {
    // For an include this replaces the name the nested file gave its root, so one file included
    // twice can have two names.
    node.setName(props.desc().name);
    node.setAnchorPoint(props.pair("anchor", node.getAnchorPoint()));
    const Size current = node.getContentSize();
    const Vec2 size = props.pair("size", {current.width, current.height});
    // fail() records the problem but does not leave the function, so the remaining properties are
    // still read and applied.
    if (size.x < 0 || size.y < 0) props.fail("size must not be negative");
    node.setContentSize({size.x, size.y});
    node.setPosition(props.pair("position", node.getPosition()));
    const Vec2 scale = props.scale("scale", {node.getScaleX(), node.getScaleY()});
    node.setScale(scale.x, scale.y);
    node.setRotation(props.number("rotation", node.getRotation()));
    node.setVisible(props.flag("visible", node.isVisible()));
    const int opacity = props.integer("opacity", node.getOpacity());
    if (opacity < 0 || opacity > 255) props.fail("opacity must be 0..255");
    // The clamp matters because the code goes on after the failure above: an opacity of 300 would
    // otherwise wrap to 44 in the cast, while here it becomes 255.
    node.setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    // The node's tint has no alpha, so 255 fills the fourth part of the default, and the alpha of
    // the colour read is dropped again below.
    const Color3B tint = node.getColor();
    const Color4B colour = props.color("color", {tint.r, tint.g, tint.b, 255});
    node.setColor({colour.r, colour.g, colour.b});
    // addChildren reads this order back from the node when it attaches it, so it has to be set
    // before then.
    node.setLocalZOrder(props.integer("z", node.getLocalZOrder()));
    node.setTag(props.integer("tag", node.getTag()));
    // The default here is the true that buildNode has just set, except for an include, where it is
    // whatever the nested root already had.
    node.setCascadeOpacityEnabled(props.flag("cascadeOpacity", node.isCascadeOpacityEnabled()));
    node.setCascadeColorEnabled(props.flag("cascadeColor", node.isCascadeColorEnabled()));
}

// A picture property naming a file that exists; empty (and the node failed)
// when the file is missing.
std::string requireImage(NodeProperties& props, std::string_view key, bool required) {
    // An absent optional picture also gives an empty string, but without a failure; callers tell
    // the two cases apart with props.ok().
    const std::string file = props.text(key);
    if (file.empty()) {
        if (required) props.fail("needs " + std::string(key) + "=<picture file>");
        return file;
    }
    if (!FileUtils::instance().isFileExist(file)) props.fail("missing image " + file);
    // ok() covers the whole node, so after one bad picture the next call returns an empty string
    // too, even for a file that exists. The existence test comes first, so that a second missing
    // file is still noticed.
    return props.ok() ? file : std::string();
}

// Takes the picture either from an atlas (frame, with an optional atlas file) or from a file of
// its own (image). When frame is given, image is not read at all.
RefPtr<Node> makeSprite(NodeProperties& props) {
    RefPtr<Sprite> sprite;
    if (props.has("frame")) {
        const std::string atlas = props.text("atlas");
        // The atlas may be left out when its frames are already in the cache; when given, it must
        // load before the frame is looked up by name.
        if (!atlas.empty() && !SpriteFrameCache::instance().addSpriteFramesWithFile(atlas)) {
            props.markFailed();  // the atlas said why
            return {};
        }
        const std::string frame = props.text("frame");
        // Looking the frame up first lets the error name it, which a null sprite further down
        // could not do.
        if (SpriteFrameCache::instance().getSpriteFrameByName(frame) == nullptr) {
            props.fail("missing atlas frame " + frame);
            return {};
        }
        sprite = Sprite::createWithSpriteFrameName(frame);
    } else {
        const std::string file = requireImage(props, "image", true);
        if (!props.ok()) return {};
        sprite = Sprite::create(file);
    }
    if (!sprite) {
        props.markFailed();  // the picture's reader said why
        return {};
    }
    sprite->setFlippedX(props.flag("flipX", false));
    return sprite;
}

// Unlike a sprite's, the picture is optional here, so only a file that is named but missing stops
// the node.
RefPtr<Node> makeImageView(NodeProperties& props) {
    const std::string file = requireImage(props, "image", false);
    if (!props.ok()) return {};
    auto view = ImageView::create(file);
    if (!view) {
        props.markFailed();  // the picture's reader said why
        return {};
    }
    view->setFlippedX(props.flag("flipX", false));
    view->setScale9Enabled(props.flag("scale9", false));
    return view;
}

// Shared text properties, applied once the Text exists. Problems found here are recorded in props
// and do not stop the function.
void applyTextStyle(NodeProperties& props, Text& text) {
    const Color4B white{255, 255, 255, 255};
    const Color4B colour = props.color("textColor", white);
    text.setTextColor(colour);
    // choice gives the position of the word in the list, which is cast straight to TextAlign, so
    // the order of the words must match the enum. Without align the result is 1, center.
    const int align = props.choice("align", {"left", "center", "right"}, 1);
    text.setTextHorizontalAlignment(static_cast<TextAlign>(align));
    text.setAdditionalKerning(props.number("letterSpacing", 0));
    const int outline = props.integerIn("outline", 0, 0, kMaxOutline);
    // The colour is read even when there is no outline, so that checkAllUsed does not take
    // outlineColor for an unknown property.
    if (outline > 0) text.enableOutline(props.color("outlineColor", {0, 0, 0, 255}), outline);
    else props.color("outlineColor", {});
    const Vec2 area = props.pair("area", {0, 0});
    if (area.x < 0 || area.y < 0) props.fail("area must not be negative");
    // One positive side is enough: an area of 200 by 0 sets the width and passes 0 as the height,
    // while 0 by 0 leaves the text's own area alone.
    if (area.x > 0 || area.y > 0) text.setTextAreaSize({area.x, area.y});
}

// The font is checked before the Text is made, so a missing file is reported by name and nothing
// is created.
RefPtr<Node> makeText(NodeProperties& props) {
    const std::string font = props.text("font", Label::kDefaultFont);
    if (!FileUtils::instance().isFileExist(font)) {
        props.fail("missing font " + font);
        return {};
    }
    auto text = Text::create(props.text("string"), font, props.integerIn("fontSize", 24, 1, kMaxFontSize));
    applyTextStyle(props, *text);
    return text;
}

// Only the normal picture is required. All three are looked up before the single ok() test, so a
// missing one among them stops the button before it is created.
RefPtr<Node> makeButton(NodeProperties& props) {
    const std::string normal = requireImage(props, "normal", true);
    const std::string pressed = requireImage(props, "pressed", false);
    const std::string disabled = requireImage(props, "disabled", false);
    if (!props.ok()) return {};
    auto button = Button::create(normal, pressed, disabled);
    if (!button) {
        props.markFailed();  // the picture's reader said why
        return {};
    }
    button->setScale9Enabled(props.flag("scale9", false));
    // The title's font, size and colour are read only together with a title; given without one
    // they stay unread.
    if (props.has("title")) {
        const std::string font = props.text("titleFont", Label::kDefaultFont);
        if (!FileUtils::instance().isFileExist(font)) {
            props.fail("missing font " + font);
            return {};
        }
        button->setTitleFontName(font);
        button->setTitleFontSize(props.integerIn("titleSize", 24, 1, kMaxFontSize));
        const Color4B c = props.color("titleColor", {255, 255, 255, 255});
        button->setTitleColor({c.r, c.g, c.b});
        button->setTitleText(props.text("title"));
    }
    button->setEnabled(props.flag("enabled", true));
    // bright defaults to the enabled state, so setEnabled has to run first: enabled=false alone
    // gives a button that is neither enabled nor bright.
    button->setBright(props.flag("bright", button->isEnabled()));
    button->setZoomScale(props.number("zoomScale", 0));
    // A zoomScale other than 0 is what turns the pressed action on; there is no separate property
    // for it.
    button->setPressedActionEnabled(button->getZoomScale() != 0);
    return button;
}

// Shared by panels, lists and page views. They differ in touchByDefault: false for a plain panel,
// true for the two that are scrolled or paged.
void applyPanel(NodeProperties& props, Panel& panel, bool touchByDefault) {
    panel.setBackGroundColor(props.color("background", {0, 0, 0, 0}));
    panel.setTouchEnabled(props.flag("touch", touchByDefault));
    // Clipping is touched only when the layout names it, so each widget type otherwise keeps the
    // setting it was created with.
    if (props.has("clip")) panel.setClippingEnabled(props.flag("clip", false));
}

RefPtr<Node> makeListView(NodeProperties& props) {
    auto list = ListView::create();
    applyPanel(props, *list, true);
    const bool horizontal = props.choice("direction", {"vertical", "horizontal"}, 0) == 1;
    list->setDirection(horizontal ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
    list->setBounceEnabled(props.flag("bounce", false));
    list->setItemsMargin(props.number("itemMargin", 0));
    // The direction decides which words are allowed, since gravity works across it: a horizontal
    // list takes top, center or bottom. The position is cast to ListGravity, so left and top both
    // give 0, and the enum must follow this order.
    const int gravity = horizontal ? props.choice("gravity", {"top", "center", "bottom"}, 1)
                                   : props.choice("gravity", {"left", "center", "right"}, 1);
    list->setGravity(static_cast<ListGravity>(gravity));
    return list;
}

RefPtr<Node> makePageView(NodeProperties& props) {
    auto pages = PageView::create();
    applyPanel(props, *pages, true);
    return pages;
}

// Opaque black at the design resolution, read at the time of building; applyCommon can still
// change the size and tint.
RefPtr<Node> makeLayer() {
    const Size design = Director::instance().getDesignResolutionSize();
    return LayerColor::create({0, 0, 0, 255}, design.width, design.height);
}

} // namespace

// [SECTION] The tree

RefPtr<Node> LayoutBuilder::createOfKind(const LayoutNodeDesc& desc, NodeProperties& props) {
    // These words must stay in step with kNodeKinds in the parser, which refuses a line whose kind
    // is not in its list before it gets here.
    const std::string& kind = desc.kind;
    if (kind == "node") return Node::create();
    if (kind == "sprite") return makeSprite(props);
    if (kind == "imageview") return makeImageView(props);
    if (kind == "text") return makeText(props);
    if (kind == "button") return makeButton(props);
    if (kind == "panel") {
        auto panel = Panel::create();
        applyPanel(props, *panel, false);
        return panel;
    }
    if (kind == "listview") return makeListView(props);
    if (kind == "pageview") return makePageView(props);
    if (kind == "layer") return makeLayer();
    if (kind == "include") {
        const std::string file = props.text("file");
        if (file.empty()) {
            props.fail("needs file=<layout file>");
            return {};
        }
        // loading_ holds the files now being loaded, outermost first, not every file seen so far.
        // The same file may therefore be included twice side by side, but not from within itself,
        // which would never end.
        if (std::find(loading_.begin(), loading_.end(), file) != loading_.end()) {
            props.fail("includes " + file + ", which includes this file again");
            return {};
        }
        if (loading_.size() >= kMaxIncludeDepth) {
            props.fail("includes " + file + " more than " + std::to_string(kMaxIncludeDepth) + " files deep");
            return {};
        }
        if (!FileUtils::instance().isFileExist(file)) {
            props.fail("missing layout " + file);
            return {};
        }
        // The loader gets the same loading_ list, so the cycle and depth checks go on working
        // inside the nested file.
        RefPtr<Node> nested = includes_(file, loading_);
        if (!nested) props.markFailed();  // the nested file said why
        return nested;
    }
    props.fail("unknown node kind");
    return {};
}

// The order matters: the kind's own properties come first, then the common ones, and checkAllUsed
// last, because it can only judge what is left over once all reads are done. Children are built
// after that, so a bad parent is reported before anything below it.
RefPtr<Node> LayoutBuilder::buildNode(const LayoutNodeDesc& desc) {
    NodeProperties props(desc, document_.fileName);
    RefPtr<Node> node = createOfKind(desc, props);
    if (!node || !props.ok()) return {};
    // Layout nodes pass their fades on to their children unless told not to.
    if (desc.kind != "include") node->setCascadeOpacityEnabled(true);
    applyCommon(props, *node);
    if (!props.checkAllUsed()) return {};
    if (!addChildren(desc, *node)) return {};
    return node;
}

// Tests the real type of the node rather than the kind in the description, because an include may
// have a list or page view as its root, and its children must then become items as well.
bool LayoutBuilder::addChildren(const LayoutNodeDesc& desc, Node& node) {
    auto* list = dynamic_cast<ListView*>(&node);
    auto* pages = dynamic_cast<PageView*>(&node);
    for (const LayoutNodeDesc& childDesc : desc.children) {
        // The child comes back with its own subtree complete before it is attached. On failure the
        // RefPtr lets go of it, and the caller drops the parent too.
        RefPtr<Node> child = buildNode(childDesc);
        if (!child) return false;
        if (list != nullptr || pages != nullptr) {
            RefPtr<Widget> widget = dynamicRefCast<Widget>(child);
            if (!widget) {
                // A fresh NodeProperties is made just to log the error with the child's line and
                // name, as the one buildNode used is gone by now.
                NodeProperties(childDesc, document_.fileName)
                    .fail("items of a list or page view must be widgets (panel, button, text, imageview, ...)");
                return false;
            }
            if (list != nullptr) list->pushBackCustomItem(widget);
            else pages->addPage(widget);
        } else {
            // Only ordinary children are attached by z order; list items and pages keep the order
            // of the file.
            node.addChild(child, child->getLocalZOrder());
        }
    }
    return true;
}

} // namespace engine
