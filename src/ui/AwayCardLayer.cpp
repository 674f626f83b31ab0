#include "ui/AwayCardLayer.h"

#include "common/TextDictionary.h"
#include "util/LayoutNodes.h"
#include "util/StringUtils.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kLayout = "away_card_layer.csb";
// Room for the words around an amount of many digits.
constexpr std::size_t kTextMaxBytes = 256;
// Ten years, as far as a clock may have jumped; beyond it the card says so much.
constexpr double kLongestShownSeconds = 10.0 * 366 * 86400;

// The layout's words with "%s" where the value goes.
void fill(engine::Node* root, const char* name, const std::string& value, const std::string& file) {
    if (auto* text = util::findLayoutNode<engine::Text>(root, name, file)) {
        text->setString(util::fillValueTemplate(text->getString(), value, kTextMaxBytes));
    }
}

} // namespace

engine::RefPtr<AwayCardLayer> AwayCardLayer::create(double secondsAway, int hairballs, const InfInt& worth) {
    return engine::createWithInit<AwayCardLayer>(secondsAway, hairballs, worth);
}

bool AwayCardLayer::init(double secondsAway, int hairballs, const InfInt& worth) {
    if (!ModalLayer::init() || !initWithLayout(kLayout)) return false;
    const std::string file = getLayoutFile();
    fill(getBaseNode(), "text_away_time", awayTimeText(secondsAway), file);
    fill(getBaseNode(), "text_away_hairballs", util::toCommaValueStr(std::to_string(hairballs)), file);
    fill(getBaseNode(), "text_away_worth", util::toCommaValueStr(worth.toString()), file);
    return true;
}

std::string AwayCardLayer::awayTimeText(double seconds) {
    const double shown = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestShownSeconds) : 0.0;
    const long long minutes = static_cast<long long>(shown / 60);
    const long long hours = minutes / 60;
    if (hours == 0) return util::fillValueTemplate(getDictionaryText("awayTimeMinutes"), std::to_string(minutes), kTextMaxBytes);
    // The first slot takes the hours, the second the minutes.
    const std::string withHours =
        util::fillValueTemplate(getDictionaryText("awayTimeHours"), std::to_string(hours), kTextMaxBytes);
    return util::fillValueTemplate(withHours, std::to_string(minutes % 60), kTextMaxBytes);
}
