/*
 * Fills the sheet once, while init builds it; nothing here refreshes it, so values that change
 * later appear only on a newly created sheet. init loads the layout, finds its panels and hands
 * each to a helper: showMiniIcons matches parameter records to icons, and fillDates and
 * fillStatistics turn the game data's record into text. The layout path travels along with each
 * lookup. The buttons are routed last.
 */
#include "ui/RecordLayer.h"

#include "common/Common.h"
#include "common/TextDictionary.h"
#include "model/GameData.h"
#include "platform/SNSLauncher.h"
#include "ui/StoryParameters.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"
#include "util/SimpleXmlParser.h"
#include "util/StringUtils.h"
#include "util/TimeUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <ctime>
#include <functional>
#include <utility>

namespace {

constexpr const char* kLayout = "record_layer.csb";

// A field that is not found is passed over, so the rest of the sheet is still filled.
void setText(engine::Node* parent, const char* name, const std::string& text, const std::string& path) {
    if (auto* field = util::findLayoutNode<engine::Text>(parent, name, path)) field->setString(text);
}

// Every record of a parameter file whose index is obtained puts its
// "miniIconFileName" on the icon named with index + 1; the others keep the
// layout's placeholder. Indices that name no record are not looked up.
void showMiniIcons(engine::Node* panel, const std::string& file, const char* iconPrefix, int recordCount,
                   const std::function<bool(int)>& isObtained, const std::string& layoutPath) {
    util::SimpleXmlParser parser;
    parser.loadXml(file);
    const tinyxml2::XMLElement* root = parser.getDocument().FirstChildElement();
    // Without a root element or a panel, the icons simply stay as the layout has them.
    if (root == nullptr || panel == nullptr) return;
    for (auto* filter = root->FirstChildElement("filter"); filter != nullptr;
         filter = filter->NextSiblingElement("filter")) {
        const int index = util::SimpleXmlParser::getInt(filter, "index", 0);
        if (index < 0 || index >= recordCount) {
            engine::logWarning(file + ": a record names index " + std::to_string(index) + ", outside 0.." +
                               std::to_string(recordCount - 1) + "; it has no icon");
            continue;
        }
        if (!isObtained(index)) continue;
        const std::string picture = util::SimpleXmlParser::getString(filter, "miniIconFileName", "");
        // Icon names count from 1 and are not padded: index 0 fills "cat_icon_1" or
        // "story_icon_1".
        const std::string name = iconPrefix + std::to_string(index + 1);
        auto* icon = util::findLayoutNode<engine::ImageView>(panel, name, layoutPath);
        if (icon != nullptr && !picture.empty()) icon->loadTexture(picture);
    }
}

std::string formatLocalDate(std::time_t time, const char* format) {
    std::tm local{};
    // localtime_r writes into this local struct, whereas localtime would return storage shared
    // with other callers.
    if (localtime_r(&time, &local) == nullptr) return {};
    char text[16];
    // strftime returns 0 when the text and its terminator do not fit, and the buffer must not be
    // read then, so the result is an empty string.
    return std::strftime(text, sizeof text, format, &local) > 0 ? std::string(text) : std::string();
}

} // namespace

engine::RefPtr<RecordLayer> RecordLayer::create() { return engine::createWithInit<RecordLayer>(); }

std::string RecordLayer::getSNSText() { return getDictionaryText("snsTextRecord"); }

int RecordLayer::getShownDays(std::int64_t startDate, double now) {
    // The cast drops the fraction of a second from the clock's value.
    const int elapsed = util::getElapsedDays(static_cast<std::int64_t>(now), startDate);
    // With a limit of 999, 0 elapsed days show as 1, 998 as 999, and 999 or more stay at 999.
    // Nothing here raises a negative count, so the lower bound of 1 rests on getElapsedDays not
    // going below 0.
    return elapsed < GameData::kContinueDatesMax ? elapsed + 1 : GameData::kContinueDatesMax;
}

bool RecordLayer::init() {
    if (!SecondaryScreen::init()) return false;
    engine::Node* root = loadLanguageLayout(kLayout);
    if (root == nullptr) return false;
    const std::string& path = getLayoutFile();
    engine::Node* panelBase = util::findLayoutNode<engine::Node>(root, "listview/panel_base", path);
    engine::Node* panelTop = util::findLayoutNode<engine::Node>(panelBase, "panel_top", path);
    engine::Node* panelIcon = util::findLayoutNode<engine::Node>(panelBase, "panel_icon", path);
    engine::Node* panelBottom = util::findLayoutNode<engine::Node>(panelBase, "panel_bottom", path);
    const std::string language = Common::getLanguageStr();

    // The test for "obtained" is passed in as a function because cats and stories keep that flag
    // in different data and under different names, isUnlock and isOpen.
    showMiniIcons(panelIcon, "setting/" + language + "/cat_param.xml", "cat_icon_", GameData::kCatNum,
                  [](int index) { return getCatData(index).isUnlock; }, path);
    showMiniIcons(panelIcon, getStoryParameterPath(), "story_icon_", GameData::kStoryNum,
                  [](int index) { return getStoryData(index).isOpen; }, path);
    fillDates(panelTop, path);
    fillStatistics(panelBottom, path);

    auto* back = util::findLayoutNode<engine::Button>(root, "button_back", path);
    buttons_.route(back, [this] { close(); });
    util::ScreenButtons::preferForFocus(back);  // before the shares above it
    // The share text and address are fetched at the press, not when the sheet is built. The
    // c_str() pointers belong to temporaries that die when the call statement ends, so the
    // launcher must copy whatever it needs afterwards.
    buttons_.route(util::findLayoutNode<engine::Button>(root, "button_facebook", path), [] {
        SNSLauncher::launchFacebookWithScreenShot(getSNSText().c_str(), Common::getGetAppURL().c_str(), nullptr);
        util::playMenuButtonSE();
    });
    buttons_.route(util::findLayoutNode<engine::Button>(root, "button_twitter", path), [] {
        SNSLauncher::launchTwitterWithScreenShot(getSNSText().c_str(), Common::getGetAppURL().c_str(), nullptr);
        util::playMenuButtonSE();
    });
    return true;
}

void RecordLayer::onEnter() {
    SecondaryScreen::onEnter();
    Common::analyticsSendScreen("Record");
}

void RecordLayer::fillDates(engine::Node* panelTop, const std::string& path) {
    const std::time_t start = getGameData().recordData.startDate;
    // Year, month and day go to separate fields, which leaves their order on the sheet to the
    // layout.
    setText(panelTop, "text_value_1_y", formatLocalDate(start, "%Y"), path);
    setText(panelTop, "text_value_1_m", formatLocalDate(start, "%m"), path);
    setText(panelTop, "text_value_1_d", formatLocalDate(start, "%d"), path);
    setText(panelTop, "text_value_2",
            std::to_string(getShownDays(getGameData().recordData.startDate, engine::Clock::now())), path);
}

void RecordLayer::fillStatistics(engine::Node* panelBottom, const std::string& path) {
    const GameData::RecordData& record = getGameData().recordData;
    // Pointers spare copying the big numbers. They point into the game data and are used only
    // within this call.
    const std::array<std::pair<const char*, const InfInt*>, 6> statistics{{
        {"text_value_5", &record.tapCount},
        {"text_value_6", &record.tapProduction},
        {"text_value_7", &record.totalProduction},
        {"text_value_8", &record.bestHoldProduction},
        {"text_value_9", &record.tapPointPerOne},
        {"text_value_10", &record.autoPointPerOne},
    }};
    for (const auto& [name, value] : statistics) {
        // InfInt has no fixed size, so the value goes through its own toString and is then
        // formatted as text.
        setText(panelBottom, name, util::toCommaValueStr(value->toString()), path);
    }
}
