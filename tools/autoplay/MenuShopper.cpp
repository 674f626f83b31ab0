#include "MenuShopper.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace autoplay {
namespace {

constexpr const char* kEntryName = "base_node";
constexpr const char* kPriceName = "text_price_value";
constexpr const char* kNameName = "text_name";
constexpr const char* kListName = "listview";
constexpr const char* kCountName = "text_count_num";
constexpr double kMenuSlideSeconds = 1.0;
constexpr int kScrollSteps = 20;
constexpr int kMaxPages = 12;

const engine::Node* entryOf(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (node->getName() == kEntryName) return node;
    }
    return nullptr;
}

bool isLit(const engine::Node* node) {
    const auto* button = dynamic_cast<const engine::Button*>(node);
    return button && button->isEnabled() && button->isBright();
}

// The shown texts of one entry, by name.
std::string textIn(const std::vector<engine::ShownNode>& shown, const engine::Node* entry, const char* name) {
    for (const engine::ShownNode& node : shown) {
        if (node.node->getName() == name && entryOf(node.node) == entry) return engine::shownText(*node.node);
    }
    return {};
}

// Which entries stand where: equal lists, an unmoved list. (Positions alone
// are not enough: a page of exactly two entries shows others at the same
// places.)
std::vector<std::pair<const engine::Node*, float>> entryPositions(const std::vector<engine::ShownNode>& shown) {
    std::vector<std::pair<const engine::Node*, float>> positions;
    for (const engine::ShownNode& node : shown) {
        if (node.node->getName() == kEntryName) positions.emplace_back(node.node, node.box.getMinY());
    }
    return positions;
}

} // namespace

std::optional<InfInt> readAmount(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c == ',') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        digits.push_back(c);
    }
    if (digits.empty()) return std::nullopt;
    InfInt value;
    value.fromString(digits);
    return value;
}

bool MenuShopper::open(const Shop& shop) {
    if (open_ != &shop) {
        if (!screen_.press(shop.tab) || !screen_.advance(kMenuSlideSeconds)) return false;
        // A dialog that came up at that moment took the press.
        if (!screen_.isShown(kListName)) return false;
        open_ = &shop;
        page_ = -1;  // unknown until paged to the top
    }
    return toTop();
}

bool MenuShopper::goHome() {
    if (!open_) return true;
    open_ = nullptr;
    return screen_.press("button_home") && screen_.advance(kMenuSlideSeconds);
}

std::optional<engine::ShownNode> MenuShopper::list() const {
    auto shown = screen_.find(kListName);
    if (!shown) engine::logError(std::string("velune-autoplay: the ") + (open_ ? open_->label : "") + " menu shows no list");
    return shown;
}

bool MenuShopper::toTop() {
    if (page_ == 0) return true;
    const auto box = list();
    if (!box) return false;
    const float x = box->box.getMidX();
    for (int i = 0; i < kMaxPages; ++i) {
        const auto before = entryPositions(screen_.shown());
        // The finger moves down the screen: the list shows what is above.
        if (!screen_.dragAndHold({x, box->box.getMaxY() - 20.0f}, {x, box->box.getMinY() + 20.0f}, kScrollSteps)) {
            return false;
        }
        if (entryPositions(screen_.shown()) == before) break;
    }
    page_ = 0;
    return true;
}

bool MenuShopper::pageDown() {
    const auto box = list();
    if (!box) return false;
    // A page keeps the lower part of the last one in view, so every entry
    // shows whole on some page.
    const float step = box->box.size.height * 0.6f;
    const float x = box->box.getMidX();
    const float from = box->box.getMidY() - step / 2.0f;
    const auto before = entryPositions(screen_.shown());
    if (!screen_.dragAndHold({x, from}, {x, from + step}, kScrollSteps)) return false;
    ++page_;
    return entryPositions(screen_.shown()) != before;
}

std::vector<Offer> MenuShopper::affordableOnPage() const {
    std::vector<Offer> offers;
    const auto shown = screen_.shown();
    for (const engine::ShownNode& node : shown) {
        if (node.node->getName() != open_->buyButton || !isLit(node.node)) continue;
        const engine::Node* entry = entryOf(node.node);
        const auto price = readAmount(textIn(shown, entry, kPriceName));
        if (!entry || !price) continue;
        offers.push_back({open_, entry, page_, textIn(shown, entry, kNameName), *price});
    }
    return offers;
}

std::vector<Offer> MenuShopper::scanAffordable() {
    std::vector<Offer> offers;
    if (!open_ || !toTop()) return offers;
    for (int i = 0; i < kMaxPages; ++i) {
        for (Offer& offer : affordableOnPage()) {
            const bool known = std::any_of(offers.begin(), offers.end(),
                                           [&](const Offer& o) { return o.entry == offer.entry; });
            if (!known) offers.push_back(std::move(offer));
        }
        if (!pageDown()) break;
    }
    toTop();
    return offers;
}

std::optional<InfInt> MenuShopper::buy(const Offer& offer) {
    if (open_ != offer.shop) return std::nullopt;
    if ((page_ < 0 || page_ > offer.page) && !toTop()) return std::nullopt;
    while (page_ < offer.page && pageDown()) {
    }
    const auto shown = screen_.shown();
    for (const engine::ShownNode& node : shown) {
        if (node.node->getName() != offer.shop->buyButton || entryOf(node.node) != offer.entry) continue;
        if (!isLit(node.node)) return std::nullopt;
        // A press as `press` makes it (down, a frame, up), with the price
        // read as it stands when the finger lifts, which is when it buys.
        const std::string at = std::to_string(std::lround(node.box.getMidX())) + " " +
                               std::to_string(std::lround(node.box.getMidY()));
        if (!screen_.play("down " + at) || !screen_.frames(1)) return std::nullopt;
        const auto price = readAmount(textIn(screen_.shown(), offer.entry, kPriceName));
        if (!screen_.play("up " + at)) return std::nullopt;
        // The menu shows what the press did on its next frame.
        if (!price || !screen_.frames(1)) return std::nullopt;
        return price;
    }
    return std::nullopt;
}

std::optional<InfInt> MenuShopper::shownBalance() const {
    const auto counter = screen_.find(kCountName);
    if (!counter) return std::nullopt;
    return readAmount(engine::shownText(*counter->node));
}

} // namespace autoplay
