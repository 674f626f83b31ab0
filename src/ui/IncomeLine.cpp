#include "ui/IncomeLine.h"

#include "model/GameData.h"
#include "model/HairballValues.h"
#include "util/LayoutNodes.h"
#include "util/StringUtils.h"

#include "engine/ui/Text.h"

namespace {
// Room for the words around an amount of many digits.
constexpr std::size_t kIncomeTextMaxBytes = 256;
} // namespace

bool IncomeLine::bind(engine::Node& root, const std::string& file) {
    tap_ = util::findLayoutNode<engine::Text>(&root, "text_income_tap", file);
    second_ = util::findLayoutNode<engine::Text>(&root, "text_income_second", file);
    if (tap_ == nullptr || second_ == nullptr) return false;
    tapWords_ = tap_->getString();
    secondWords_ = second_->getString();
    // The amounts grow towards the menu's title, which they must not reach.
    if (const engine::Node* title = util::findLayoutNode<engine::Node>(&root, "title", file)) {
        tapFit_ = util::AmountFit::afterCaption(*tap_, *title);
        secondFit_ = util::AmountFit::afterCaption(*second_, *title);
    } else {
        return false;
    }
    refresh();
    return true;
}

std::string IncomeLine::perSecondText(const InfInt& perHairball) {
    const int intervalSeconds = static_cast<int>(GameData::kAutoHairballInterval);
    const InfInt tenths = perHairball * (GameData::kAutoHairballNum * 10) / InfInt(intervalSeconds);
    const InfInt whole = tenths / InfInt(10);
    const InfInt tenth = tenths - whole * 10;
    const std::string wholeText = util::toCommaValueStr(whole.toString());
    return tenth == InfInt(0) ? wholeText : wholeText + "." + tenth.toString();
}

void IncomeLine::refresh() {
    if (tap_ == nullptr) return;
    const InfInt tap = currentTapHairballValue();
    if (!shownTap_ || *shownTap_ != tap) {
        tapFit_.show(util::fillValueTemplate(tapWords_, util::toCommaValueStr(tap.toString()), kIncomeTextMaxBytes));
        shownTap_ = tap;
    }
    const InfInt automatic = currentAutoHairballValue();
    if (!shownAuto_ || *shownAuto_ != automatic) {
        secondFit_.show(util::fillValueTemplate(secondWords_, perSecondText(automatic), kIncomeTextMaxBytes));
        shownAuto_ = automatic;
    }
}
