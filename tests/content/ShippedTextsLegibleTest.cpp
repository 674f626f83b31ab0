// Every text of every shipped layout can be read: it meets WCAG AA contrast
// (4.5:1, 3:1 for large text) against what the layout draws under it, and
// no two digits of a number touch.
//
// What a text stands on is the layout drawn without its texts, as far as it
// is drawn before the text (a button over another button in the same place,
// as the data switch's two faces, hides the one below). Where the layout
// draws nothing under a text, it stands on what lies below the layout (the
// room, another screen) and is not judged here. A text is legible when at
// least nine in ten of the pixels under its box meet the ratio: a thin
// outline or a picture's edge under a corner of the box does not count.

#include "ShippedLayouts.h"

#include "engine/layout/LayoutReader.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using contenttest::dataPath;
using contenttest::ShippedLayouts;

// [SECTION] Contrast

double channelToLinear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0.2126 * channelToLinear(r) + 0.7152 * channelToLinear(g) + 0.0722 * channelToLinear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// WCAG's large text is 18 pt (24 px); the default 450 x 800 window shows
// 38 design units as 24 px.
constexpr int kLargeTextSize = 38;
constexpr double kLegibleShare = 0.9;

TEST(ContrastTest, FollowsTheWcagFormula) {
    EXPECT_NEAR(contrast(luminance(0, 0, 0), luminance(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrast(luminance(0x77, 0x77, 0x77), luminance(255, 255, 255)), 4.48, 0.01);
    // The data switch's white words on sage, as first shipped.
    EXPECT_NEAR(contrast(luminance(255, 255, 255), luminance(0xB8, 0xD4, 0xB0)), 1.61, 0.01);
}

// [SECTION] The texts of a layout

struct LayoutText {
    engine::Node* node = nullptr;       // the text widget, label or button
    const engine::Label* label = nullptr;
    engine::Rect box;                   // design units
    std::size_t drawOrder = 0;          // among every node of the layout
    std::string words;                  // as shown (a hidden title is emptied)
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Frame = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool isDrawnText(engine::Node& node) {
    if (dynamic_cast<engine::Text*>(&node) || dynamic_cast<engine::Label*>(&node)) return true;
    auto* button = dynamic_cast<engine::Button*>(&node);
    return button && !button->getTitleText().empty();
}

// The nodes in the order they are drawn: children of negative z, the node,
// the other children.
void listInDrawOrder(engine::Node& node, std::vector<engine::Node*>& out) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    auto firstNonNegative = std::find_if(children.begin(), children.end(),
                                         [](const auto& c) { return c->getLocalZOrder() >= 0; });
    for (auto it = children.begin(); it != firstNonNegative; ++it) listInDrawOrder(**it, out);
    out.push_back(&node);
    for (auto it = firstNonNegative; it != children.end(); ++it) listInDrawOrder(**it, out);
}

engine::Rect worldBox(engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

std::vector<LayoutText> textsOf(const std::vector<engine::Node*>& drawn) {
    std::vector<LayoutText> texts;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        engine::Node* node = drawn[i];
        if (!isDrawnText(*node)) continue;
        LayoutText text{node, nullptr, worldBox(*node), i, ""};
        if (auto* widget = dynamic_cast<engine::Text*>(node)) {
            text.label = widget->getVirtualRenderer();
        } else if (auto* button = dynamic_cast<engine::Button*>(node)) {
            // The title is drawn centred on the button.
            text.label = button->getTitleRenderer();
            const engine::Size size = text.label->getContentSize();
            const float scale = node->getScaleX();
            text.box = {text.box.getMidX() - size.width * scale / 2, text.box.getMidY() - size.height * scale / 2,
                        size.width * scale, size.height * scale};
        } else {
            text.label = static_cast<engine::Label*>(node);
        }
        text.words = text.label->getString();
        if (!text.words.empty()) texts.push_back(text);
    }
    return texts;
}

// Hides the texts (a button keeps its picture, not its title) while alive.
class TextsHidden {
public:
    explicit TextsHidden(const std::vector<engine::Node*>& drawn) {
        for (engine::Node* node : drawn) {
            if (auto* button = dynamic_cast<engine::Button*>(node)) {
                titles_.emplace_back(button, button->getTitleText());
                button->setTitleText("");
            } else if (isDrawnText(*node)) {
                node->setVisible(false);
                hidden_.push_back(node);
            }
        }
    }
    ~TextsHidden() {
        for (auto& [button, title] : titles_) button->setTitleText(title);
        for (engine::Node* node : hidden_) node->setVisible(true);
    }
    TextsHidden(const TextsHidden&) = delete;
    TextsHidden& operator=(const TextsHidden&) = delete;

private:
    std::vector<std::pair<engine::Button*, std::string>> titles_;
    std::vector<engine::Node*> hidden_;
};

// [SECTION] Drawing what lies under a text

// Half the design size is enough to see what a text stands on.
constexpr int kPixelWidth = 360;
constexpr int kPixelHeight = 640;

Frame drawOn(engine::Renderer& renderer, engine::Node& root, engine::Color4B clear) {
    renderer.beginFrame(clear);
    engine::SceneDrawer::drawTree(root, renderer);
    return Frame(renderer.readPixels());
}

struct Under {
    Frame overBlack, overWhite;  // the layout drawn over each, without texts
};

// The share of a text's box whose pixels meet `ratio` against the text's
// colour, counting only where the layout itself draws; none when the layout
// draws under less than half of the box.
std::optional<double> legibleShare(const Under& under, const engine::Rect& box, engine::Color4B colour,
                                   double ratio) {
    const double scale = static_cast<double>(kPixelWidth) / 720;
    const int x0 = std::max(0, static_cast<int>(std::floor(box.getMinX() * scale)));
    const int x1 = std::min(kPixelWidth, static_cast<int>(std::ceil(box.getMaxX() * scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor((1280 - box.getMaxY()) * scale)));
    const int y1 = std::min(kPixelHeight, static_cast<int>(std::ceil((1280 - box.getMinY()) * scale)));
    const double text = luminance(colour.r, colour.g, colour.b);
    long drawn = 0, legible = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        const auto* black = static_cast<const std::uint8_t*>(under.overBlack->pixels) + y * under.overBlack->pitch;
        const auto* white = static_cast<const std::uint8_t*>(under.overWhite->pixels) + y * under.overWhite->pitch;
        for (int x = x0; x < x1; ++x, ++all) {
            const std::uint8_t* p = black + x * 4;
            if (!std::equal(p, p + 3, white + x * 4)) continue;  // see-through: the layout draws nothing here
            ++drawn;
            legible += contrast(text, luminance(p[0], p[1], p[2])) >= ratio ? 1 : 0;
        }
    }
    if (all == 0 || drawn * 2 < all) return std::nullopt;
    return static_cast<double>(legible) / static_cast<double>(drawn);
}

struct ShippedLayout {
    std::string file;
    engine::RefPtr<engine::Node> root;
};

// Every layout of the data folder, built (one that cannot be is a failure).
std::vector<ShippedLayout> shippedLayouts() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataPath("cs"))) {
        if (entry.path().extension() == ".csb") {
            files.push_back(std::filesystem::relative(entry.path(), dataPath("")).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<ShippedLayout> layouts;
    for (const std::string& file : files) {
        auto root = engine::LayoutReader::createNode(file);
        if (root) layouts.push_back({file, root});
        else ADD_FAILURE() << file << " cannot be built";
    }
    return layouts;
}

std::string describe(const std::string& file, const LayoutText& text) {
    std::ostringstream out;
    out << file << ": " << text.node->getName() << " \"" << text.words.substr(0, 40) << "\"";
    return out.str();
}

// Drawn after `text`, not one of its own, and over its box: a picture that
// would cover it.
bool coversLater(engine::Node& node, const LayoutText& text) {
    if (isDrawnText(node) || dynamic_cast<engine::Drawable*>(&node) == nullptr) return false;
    for (engine::Node* up = node.getParent(); up; up = up->getParent()) {
        if (up == text.node) return false;
    }
    return worldBox(node).intersectsRect(text.box);
}

TEST_F(ShippedLayouts, EveryTextStandsOutFromWhatItIsDrawnOn) {
    engine::Renderer* previous = engine::Renderer::current();
    auto renderer = engine::Renderer::createHeadless(kPixelWidth, kPixelHeight);
    ASSERT_TRUE(renderer);
    renderer->setDesignSize(720, 1280);
    int judged = 0;
    for (const auto& [file, root] : shippedLayouts()) {
        std::vector<engine::Node*> drawn;
        listInDrawOrder(*root, drawn);
        const std::vector<LayoutText> texts = textsOf(drawn);
        if (texts.empty()) continue;
        TextsHidden hidden(drawn);
        const Under everything{drawOn(*renderer, *root, {0, 0, 0, 255}), drawOn(*renderer, *root, {255, 255, 255, 255})};
        for (const LayoutText& text : texts) {
            // Pictures drawn later over the text are put away for its own look.
            std::vector<engine::Node*> covering;
            for (std::size_t i = text.drawOrder + 1; i < drawn.size(); ++i) {
                if (drawn[i]->isVisible() && coversLater(*drawn[i], text)) covering.push_back(drawn[i]);
            }
            for (engine::Node* node : covering) node->setVisible(false);
            const Under own = covering.empty()
                                  ? Under{}
                                  : Under{drawOn(*renderer, *root, {0, 0, 0, 255}), drawOn(*renderer, *root, {255, 255, 255, 255})};
            for (engine::Node* node : covering) node->setVisible(true);
            const double ratio = text.label->getFontSize() >= kLargeTextSize ? 3.0 : 4.5;
            const engine::Color4B colour = text.label->getTextColor();
            const std::optional<double> share = legibleShare(covering.empty() ? everything : own, text.box, colour, ratio);
            if (!share) continue;
            ++judged;
            EXPECT_GE(*share, kLegibleShare) << describe(file, text) << " meets " << ratio << ":1 on only "
                                             << static_cast<int>(*share * 100) << " % of what it stands on";
        }
    }
    EXPECT_GT(judged, 100) << "the texts are found and drawn on their pictures";
    renderer.reset();
    engine::Renderer::makeCurrent(previous);
}

// [SECTION] Digits

// The texts that show amounts, prices, times, levels and page numbers.
bool showsNumber(const std::string& name) {
    static const std::set<std::string> numbers = {
        "text_num",        "text_num_value",  "text_explanation_data_1", "text_explanation_data_2",
        "text_price_value", "text_time_value", "text_level_value",        "text_count_num",
        "text_page_current", "text_page_max", "text_boost_seconds"};
    return numbers.count(name) > 0 || name.rfind("text_value_", 0) == 0;  // the record sheet's values
}

void collectNumberTexts(engine::Node& node, std::vector<engine::Text*>& out) {
    if (auto* text = dynamic_cast<engine::Text*>(&node); text && showsNumber(node.getName())) out.push_back(text);
    for (const auto& child : node.getChildren()) collectNumberTexts(*child, out);
}

TEST_F(ShippedLayouts, NoTwoDigitsOfANumberTouch) {
    int numbers = 0;
    for (const auto& [file, root] : shippedLayouts()) {
        std::vector<engine::Text*> texts;
        collectNumberTexts(*root, texts);
        for (engine::Text* text : texts) {
            ++numbers;
            for (const char* sample : {"34,938", "1,234,567,890", "00", "44", "100%"}) {
                text->setString(sample);
                const float gap = text->getVirtualRenderer()->getClosestInkGap().value_or(0);
                EXPECT_GE(gap, 1.0f) << file << ": " << text->getName() << " \"" << sample << "\"";
            }
        }
    }
    EXPECT_GT(numbers, 30);
}

} // namespace
