#pragma once
// What the cats bring in, in the cat menu's header: hairballs per tap (one
// tap hairball's worth, as the record sheet counts it) and per second of
// automatic shedding (GameData::kAutoHairballNum hairballs every
// kAutoHairballInterval seconds), from the values the room pays now
// (HairballValues.h), so levels, goods and boosts show at once. Each text of the layout holds its words with "%s"
// where the amount goes.

#include "model/InfInt.h"
#include "util/AmountFit.h"

#include "engine/core/Node.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

class IncomeLine {
public:
    // Finds "text_income_tap", "text_income_second" and the menu's "title"
    // below `root`; false (logged) when one lacks. The amounts shrink to stay
    // clear of the title.
    bool bind(engine::Node& root, const std::string& file);
    // Shows the current values (remade only when one changed).
    void refresh();

    // The automatic shedding's hairballs per second, to one decimal place:
    // 1 every 30 s for 20 hairballs is "0.6", 3,000 is "2,000".
    static std::string perSecondText(const InfInt& perHairball);

private:
    engine::Text* tap_ = nullptr;
    engine::Text* second_ = nullptr;
    util::AmountFit tapFit_, secondFit_;
    std::string tapWords_, secondWords_;
    std::optional<InfInt> shownTap_, shownAuto_;
};
