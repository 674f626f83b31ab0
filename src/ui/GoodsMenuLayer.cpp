/*
 * Builds one list entry per goods record and keeps the entries in step with the goods data.
 * loadEntry adds one element to each widget and text list, so a single index reaches an entry's
 * widgets, its texts and its goods. setup fills in the texts; from then on every frame runs
 * updateItemNode, which sets what is visible and rewrites the texts of goods whose level has
 * changed. A tap goes to onMake, which starts the making and saves, and the next frame's pass
 * shows the result.
 */
#include "ui/GoodsMenuLayer.h"

#include "ui/MenuWidgets.h"

#include "common/Common.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "model/GoodsRules.h"
#include "model/Persistence.h"
#include "util/AudioManager.h"
#include "util/SimpleXmlParser.h"
#include "util/StringUtils.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

namespace {

// Does no range check: callers keep i between 0 and kGoodsNum - 1.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool isMade(int goods) { return getGoodsData(goods).isUnlock; }

} // namespace

engine::RefPtr<GoodsMenuLayer> GoodsMenuLayer::create() { return engine::createWithInit<GoodsMenuLayer>(); }

// [SECTION] Building

bool GoodsMenuLayer::init() {
    if (!ListMenuLayer::init() || !openList("goods_layer.csb", "goods_item_node.csb")) return false;

    // The parser is needed only while the menu is built.
    const std::string file = menus::paramFile("goods_param.xml");
    util::SimpleXmlParser parser;
    parser.loadXml(file);
    secret_ = menus::readSecretTexts(menus::dictRecord(parser));
    const auto load = [this](const tinyxml2::XMLElement* record, int index, const std::string& where) {
        return loadEntry(record, index, where);
    };
    if (!menus::loadRecords(parser, file, GameData::kGoodsNum, {"goods", "goods"}, load)) return false;

    if (!finishList()) return false;
    // setup and the frame updates index the lists up to kGoodsNum, so both have to wait until all
    // records are loaded.
    setup();
    scheduleUpdate();
    return true;
}

// `index` itself is used only by the tap handler, while the lists grow by appending. The calls
// must therefore come in the order 0, 1, 2 and so on, or a button would make other goods than its
// entry shows.
bool GoodsMenuLayer::loadEntry(const tinyxml2::XMLElement* record, int index, const std::string& where) {
    const engine::RefPtr<engine::Widget> entry = newEntry();
    if (!entry) return false;
    engine::Node* node = entry.get();
    // The chain stops at the first missing child and leaves the lists at unequal lengths, so an
    // entry that fails here must end the build and cannot just be skipped.
    const bool complete = appendChild(textName_, node, "text_name") &&
        appendChild(textExplanation_, node, "text_explanation") &&
        appendChild(textExplanationData1_, node, "text_explanation_data_1") &&
        appendChild(textExplanationData2_, node, "text_explanation_data_2") &&
        appendChild(goodsIcon_, node, "goods_icon") &&
        appendChild(newIcon_, node, "new_icon") &&
        appendChild(textNum_, node, "text_num") &&
        appendChild(textNumValue_, node, "text_num_value") &&
        appendChild(textPriceValue_, node, "text_price_value") &&
        appendChild(kedama_, node, "kedama") &&
        appendChild(making_, node, "making") &&
        appendChild(hukidashiDataOn_, node, "hukidashi_data_on") &&
        appendChild(hukidashiDataOff_, node, "hukidashi_data_off") &&
        appendChild(textTime_, node, "text_time") &&
        appendChild(textTimeSec_, node, "text_time_sec") &&
        appendChild(textTimeValue_, node, "text_time_value") &&
        appendChild(textMaxLevel_, node, "text_max_level") &&
        appendChild(buttonSelect_, node, "button_select");
    if (!complete) return false;

    using util::SimpleXmlParser;
    displayNames_.push_back(SimpleXmlParser::getString(record, "displayName", ""));
    explanations_.push_back(SimpleXmlParser::getString(record, "explanation", ""));
    explanationData1_.push_back(SimpleXmlParser::getString(record, "explanationData1", ""));
    explanationData2_.emplace_back(SimpleXmlParser::getString(record, "explanationData2", ""), where);
    iconFileNames_.push_back(SimpleXmlParser::getString(record, "iconFileName", ""));
    buttons_.routeHeld(buttonSelect_.back().get(), [this, index] { onMake(index); });
    addEntry(entry);
    return true;
}

// [SECTION] Showing

void GoodsMenuLayer::onEnter() {
    ListMenuLayer::onEnter();
    Common::analyticsSendScreen("GoodsMenu");
}

// Writes the texts whatever isLevelChanged says, since a fresh entry holds only what its layout
// gave it. updateItemNode then decides which of them are visible.
void GoodsMenuLayer::setup() {
    for (int i = 0; i < GameData::kGoodsNum; ++i) {
        updateGoodsNameText(i);
        updateExplanationText(i);
        updateGoodsIcon(i);
        updatePriceValueText(i);
        updateGoodsNumValueText(i);
    }
    updateItemNode();
}

// [SECTION] Entry texts (entry i shows goods i)

void GoodsMenuLayer::updateGoodsNameText(int i) {
    textName_[at(i)]->setString(isMade(i) ? displayNames_[at(i)] : secret_.name);
}

void GoodsMenuLayer::updateExplanationText(int i) {
    if (isMade(i)) {
        textExplanation_[at(i)]->setString(explanations_[at(i)]);
        textExplanationData1_[at(i)]->setString(explanationData1_[at(i)]);
        textExplanationData2_[at(i)]->setString(
            explanationData2_[at(i)].apply(static_cast<double>(getGoodsData(i).effectValue)));
    } else {
        textExplanation_[at(i)]->setString(secret_.explanation);
        textExplanationData1_[at(i)]->setString("");
        textExplanationData2_[at(i)]->setString("");
    }
}

void GoodsMenuLayer::updateGoodsIcon(int i) {
    // Goods not yet made keep the picture their entry already has.
    if (isMade(i)) goodsIcon_[at(i)]->setTexture(iconFileNames_[at(i)]);
}

void GoodsMenuLayer::updatePriceValueText(int i) {
    // Goods 0 has none before it and shows its price from the start; goods 3 shows it once goods 2
    // has been made. Testing i == 0 first also keeps isMade from being asked about -1.
    const bool offered = i == 0 || isMade(i - 1);
    textPriceValue_[at(i)]->setString(offered ? util::toCommaValueStr(getGoodsData(i).effectedPrice.toString())
                                              : secret_.price);
}

void GoodsMenuLayer::updateGoodsNumValueText(int i) {
    textNumValue_[at(i)]->setString(std::to_string(getGoodsData(i).level));
}

void GoodsMenuLayer::updateTimeValueText(int i) {
    // Whole seconds rounded up: 29.3 s left shows 30, 0.5 s shows 1. A
    // making that is over but not yet finished by the main UI shows 0; one
    // started in the future (the clock was set back) shows no more than an int holds.
    const double seconds = std::clamp(getMakeWaitTime(i) + 1.0, 0.0, double{std::numeric_limits<int>::max()});
    // The cast cuts the fraction, which is why 1.0 was added: 29.3 becomes 30.3 and then 30. The
    // clamp has to come before it, since converting a double beyond the range of int is undefined.
    textTimeValue_[at(i)]->setString(std::to_string(static_cast<int>(seconds)));
}

// [SECTION] Every frame

void GoodsMenuLayer::update(float dt) {
    ListMenuLayer::update(dt);
    // The boost checks run before the entries are updated, so that whatever they change is shown
    // in the same frame.
    checkGoodsBoostInducementStart();
    checkGoodsBoostInducementEnd(false);
    updateItemNode();
}

void GoodsMenuLayer::updateItemNode() {
    bool levelChanged = false;
    const bool showData = getGameData().isShowData;
    for (int i = 0; i < GameData::kGoodsNum; ++i) {
        auto& data = getGoodsData(i);
        // isLevelChanged is a message from the code that raised the level, handled once and then
        // cleared. While the goods is not unlocked the flag is left standing, so the change is not
        // lost.
        if (data.isLevelChanged && data.isUnlock) {
            // The first finished making reveals the goods' own name and icon.
            if (data.level == 1) {
                updateGoodsNameText(i);
                updateGoodsIcon(i);
            }
            updateExplanationText(i);
            updateGoodsNumValueText(i);
            data.isLevelChanged = false;
            levelChanged = true;
        }

        const bool made = data.isUnlock;
        const bool beingMade = isMakingGoods(i);
        const bool belowMax = data.level < GameData::kGoodsLevelMax;
        // The maximum plays no part here: at the top level the button stays visible beside the
        // max-level text, and isCanLevelUpGoods decides below whether it is active.
        const bool offered = !beingMade && (i == 0 || isMade(i - 1));
        const bool withData = made && showData;
        textNum_[at(i)]->setVisible(made);
        textNumValue_[at(i)]->setVisible(made);
        hukidashiDataOn_[at(i)]->setVisible(withData);
        textExplanationData1_[at(i)]->setVisible(withData);
        textExplanationData2_[at(i)]->setVisible(withData);
        hukidashiDataOff_[at(i)]->setVisible(made && !showData);
        // Unmade goods show their secret explanation whichever way the data switch stands. For
        // made goods the explanation and the two data lines take turns.
        textExplanation_[at(i)]->setVisible(!made || !showData);
        newIcon_[at(i)]->setVisible(data.isNew);
        making_[at(i)]->setVisible(beingMade);
        buttonSelect_[at(i)]->setVisible(offered);
        textMaxLevel_[at(i)]->setVisible(!belowMax);
        kedama_[at(i)]->setVisible(belowMax && !beingMade);
        textPriceValue_[at(i)]->setVisible(belowMax && !beingMade);
        const bool counting = belowMax && beingMade;
        textTime_[at(i)]->setVisible(counting);
        textTimeSec_[at(i)]->setVisible(counting);
        textTimeValue_[at(i)]->setVisible(counting);
        if (counting) updateTimeValueText(i);
        // Asked again every frame, because the answer can change without a change of level, for
        // instance when hairballs are earned or spent.
        menus::setButtonActive(buttonSelect_[at(i)].get(), offered && isCanLevelUpGoods(i));
    }
    // A goods that changes prices changes every price.
    if (levelChanged) {
        // Runs after the loop, so several levels changed in one frame cost one pass. It also
        // replaces the secret price of the next goods: the first making of goods 2 uncovers the
        // price of goods 3.
        for (int i = 0; i < GameData::kGoodsNum; ++i) updatePriceValueText(i);
    }
    updateDataPanelSwitch();
}

// [SECTION] Buttons

void GoodsMenuLayer::onMake(int i) {
    // The button's state dates from the last frame, so the condition is checked again before
    // anything is spent.
    if (!isCanLevelUpGoods(i)) return;
    makeGoods(i);
    // Saved at once, so that quitting right after the tap does not lose the making just begun.
    saveGameData();
    util::playMenuButtonSE();
}
