#pragma once
// The cat and goods menus as the automatic player shops in them: it opens a
// menu by its tab, reads every entry page by page from the top of the list
// (scrolling the list from inside it), and buys an entry by pressing its
// lit button, found by name. Prices and the balance are read from the texts
// the menu shows.

#include "ScreenDriver.h"

#include "model/InfInt.h"

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct Shop {
    const char* label;     // "cat" or "goods", for the report
    const char* tab;       // the tab button that opens the menu
    const char* buyButton; // each entry's buy (make, level-up) button
};

inline constexpr Shop kCatShop{"cat", "button_cat", "button_buy"};
inline constexpr Shop kGoodsShop{"goods", "button_item", "button_select"};

// One entry with a button that can be bought now.
struct Offer {
    const Shop* shop = nullptr;
    const engine::Node* entry = nullptr; // the entry's "base_node"
    int page = 0;                        // page-downs from the top at which it shows
    std::string name;                    // its name text
    InfInt price = 0;
};

// The digits of an amount as the game writes it ("1,234" -> 1234); none for
// other text ("???").
std::optional<InfInt> readAmount(const std::string& text);

class MenuShopper {
public:
    explicit MenuShopper(ScreenDriver& screen) : screen_(screen) {}

    // Opens the shop's menu (through its tab, unless it is open) and pages
    // back to the top of its list. False, quietly, when a dialog that came
    // up took the tab's press: close it and try again.
    bool open(const Shop& shop);
    // The home tab; nothing when home already.
    bool goHome();
    const Shop* openShop() const { return open_; }

    // Every entry of the open menu whose button is lit, read page by page
    // from the top; the list is left at its top.
    std::vector<Offer> scanAffordable();
    // The entries with a lit button on the page in view.
    std::vector<Offer> affordableOnPage() const;
    // In the offer's menu, open: pages to its entry and, when its button is
    // still lit, presses it; the price the entry showed when pressed. None when it could not be
    // bought (no longer lit, not found).
    std::optional<InfInt> buy(const Offer& offer);

    // The balance on the counter board.
    std::optional<InfInt> shownBalance() const;

private:
    bool toTop();
    // False when the list did not move (its end).
    bool pageDown();
    std::optional<engine::ShownNode> list() const;

    ScreenDriver& screen_;
    const Shop* open_ = nullptr;
    int page_ = 0;
};

} // namespace autoplay
