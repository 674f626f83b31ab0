#pragma once
// The tap stock near the cat, so the player sees it run low before taps stop
// working: ten pips, one for each refill of the stock (a tenth of
// GameData::kTapHairballMax). During a boost taps take nothing from the
// stock: a gold bar covers the pips and the seconds the boost has left show
// under them. Built from "tap_stock_gauge_layer.csb" of the player's language.

#include "engine/core/Node.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Text;
}

class TapStockGauge {
public:
    static constexpr int kPips = 10;

    // Finds its pieces in the gauge layout; false (logged) when one lacks.
    bool bind(engine::Node& layout, const std::string& file);
    // The stock (0..kTapHairballMax) and, during a boost, its seconds left.
    void show(int stock, std::optional<double> boostSecondsLeft);
    void setVisible(bool visible);

    // Pips lit for a stock: a pip stays lit while any of its share is left.
    static int litPips(int stock);
    // Whole seconds shown for what is left of a boost: 29.2 shows 30.
    static int shownSeconds(double secondsLeft);

private:
    engine::Node* gauge_ = nullptr;
    std::array<engine::Node*, kPips> pips_{};
    engine::Node* boostBar_ = nullptr;
    engine::Node* secondsTag_ = nullptr;
    engine::Text* seconds_ = nullptr;
    std::string secondsWords_;  // the layout's words, "%s" for the number
    int shownSecondsValue_ = -1;
};
