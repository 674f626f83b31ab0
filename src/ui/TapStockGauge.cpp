/*
 * Turns a stock and an optional boost time into lit pips, a bar and a text of seconds. The pieces
 * are looked up once by bind, which must return true before show is used; show then sets the whole
 * gauge from its two arguments. Both static helpers round up, so a small remainder still shows.
 */
#include "ui/TapStockGauge.h"

#include "model/GameData.h"
#include "util/LayoutNodes.h"
#include "util/StringUtils.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
// Enough for the words around a number of seconds in any language.
constexpr std::size_t kSecondsTextMaxBytes = 64;
} // namespace

bool TapStockGauge::bind(engine::Node& layout, const std::string& file) {
    gauge_ = util::findLayoutNode<engine::Node>(&layout, "gauge", file);
    if (gauge_ == nullptr) return false;
    for (int i = 0; i < kPips; ++i) {
        pips_[static_cast<std::size_t>(i)] = util::findLayoutNode<engine::Node>(gauge_, "pip_" + std::to_string(i + 1), file);
        if (pips_[static_cast<std::size_t>(i)] == nullptr) return false;
    }
    boostBar_ = util::findLayoutNode<engine::Node>(gauge_, "boost_bar", file);
    secondsTag_ = util::findLayoutNode<engine::Node>(gauge_, "boost_seconds_tag", file);
    seconds_ = secondsTag_ ? util::findLayoutNode<engine::Text>(secondsTag_, "text_boost_seconds", file) : nullptr;
    if (boostBar_ == nullptr || seconds_ == nullptr) return false;
    // Saved before show overwrites the text, since each new number is filled into the original
    // words.
    secondsWords_ = seconds_->getString();
    show(0, std::nullopt);
    return true;
}

int TapStockGauge::litPips(int stock) {
    const int perPip = GameData::kTapHairballMax / kPips;
    // Clamped first: a stock read from a repaired or odd save may lie far out.
    const int held = std::clamp(stock, 0, GameData::kTapHairballMax);
    // Rounds up: with perPip p, a stock of 1 gives p / p = 1 pip and a stock of p + 1 gives 2p / p
    // = 2.
    return (held + perPip - 1) / perPip;
}

int TapStockGauge::shownSeconds(double secondsLeft) {
    // NaN and infinity give 0, as neither could be cast to int; a negative time is clamped to 0.
    return std::isfinite(secondsLeft) ? static_cast<int>(std::ceil(std::clamp(secondsLeft, 0.0, 86400.0))) : 0;
}

void TapStockGauge::show(int stock, std::optional<double> boostSecondsLeft) {
    if (gauge_ == nullptr) return;
    const int lit = boostSecondsLeft ? 0 : litPips(stock);
    for (int i = 0; i < kPips; ++i) pips_[static_cast<std::size_t>(i)]->setVisible(i < lit);
    boostBar_->setVisible(boostSecondsLeft.has_value());
    secondsTag_->setVisible(boostSecondsLeft.has_value());
    if (!boostSecondsLeft) return;
    const int seconds = shownSeconds(*boostSecondsLeft);
    // The text is rebuilt only when the whole second changes; the initial -1 matches no shown
    // value, so the first boost writes its text.
    if (seconds == shownSecondsValue_) return;
    shownSecondsValue_ = seconds;
    seconds_->setString(util::fillValueTemplate(secondsWords_, std::to_string(seconds), kSecondsTextMaxBytes));
}

void TapStockGauge::setVisible(bool visible) {
    if (gauge_ != nullptr) gauge_->setVisible(visible);
}
