/*
 * Builds the scrolling cat list from a layout and the records of cat_param.xml, then keeps it in
 * step with the game data. Loading an entry appends its widgets to parallel lists, so position i
 * in them stands for cat i in all later code. A showing starts with setup, which draws statuses
 * and fills the texts; update then corrects visibility, prices and button states each frame;
 * terminate settles the refill for a returned cat. Purchases and selections change the shared game
 * data, and the next frame's pass picks up the icons and touch areas that follow from it.
 */
#include "ui/CatMenuLayer.h"

#include "ui/MenuWidgets.h"

#include "common/Common.h"
#include "model/CatRules.h"
#include "model/GameData.h"
#include "model/NewIcon.h"
#include "model/Persistence.h"
#include "util/AudioManager.h"
#include "util/StringUtils.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// These values are stored as the cat's status and also index the field-name tables in
// resetCatStatus, so their order must match the order of those tables.
constexpr int kStatusNormal = 0;
constexpr int kStatusSecond = 1;
constexpr int kStatusAway = 2;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

engine::RefPtr<CatMenuLayer> CatMenuLayer::create() { return engine::createWithInit<CatMenuLayer>(); }

// [SECTION] Building

bool CatMenuLayer::init() {
    // The list has to be open before the records are loaded, because loadEntry asks it for a new
    // entry for each cat. setup comes after loading, since it indexes the widget lists up to
    // kCatNum.
    if (!ListMenuLayer::init() || !openList("cat_layer.csb", "cat_item_node.csb")) return false;

    const std::string file = menus::paramFile("cat_param.xml");
    parser_.loadXml(file);
    const tinyxml2::XMLElement* dict = menus::dictRecord(parser_);
    secret_ = menus::readSecretTexts(dict);
    // A missing rate reads as 0, and then a draw from 0 to 99 is never below it, so no cat gets
    // the normal status.
    normalRate_ = util::SimpleXmlParser::getInt(dict, "catStatusNormalRate", 0);
    const auto load = [this](const tinyxml2::XMLElement* record, int index, const std::string&) {
        return loadEntry(record, index);
    };
    if (!menus::loadRecords(parser_, file, GameData::kCatNum, {"cat", "cats"}, load)) return false;

    if (!finishList()) return false;
    if (getBaseNode()) income_.bind(*getBaseNode(), Common::getLayoutDirLanguage("cat_layer.csb"));
    setup();
    scheduleUpdate();
    return true;
}

// Relies on being called in cat order: widgets and names are pushed to the back of their lists,
// while the button callbacks keep the index they were given.
bool CatMenuLayer::loadEntry(const tinyxml2::XMLElement* record, int index) {
    const engine::RefPtr<engine::Widget> entry = newEntry();
    if (!entry) return false;
    engine::Node* node = entry.get();
    const bool complete = appendChild(catSelectArea_, node, "cat_select_area") &&
        appendChild(textName_, node, "text_name") &&
        appendChild(catIcon_, node, "cat_icon") &&
        appendChild(newIcon_, node, "new_icon") &&
        appendChild(selectIcon_, node, "select_icon") &&
        appendChild(textLevelValue_, node, "text_level_value") &&
        appendChild(textLevel_, node, "text_level") &&
        appendChild(hukidashiDataOn_, node, "hukidashi_data_on") &&
        appendChild(hukidashiDataOff_, node, "hukidashi_data_off") &&
        appendChild(textExplanationData1_, node, "text_explanation_data_1") &&
        appendChild(textExplanationData2_, node, "text_explanation_data_2") &&
        appendChild(textExplanationDataHead1_, node, "text_explanation_data_head_1") &&
        appendChild(textExplanationDataHead2_, node, "text_explanation_data_head_2") &&
        appendChild(textStatus_, node, "text_status") &&
        appendChild(textMaxLevel_, node, "text_max_level") &&
        appendChild(textNextLevel_, node, "text_next_level") &&
        appendChild(textPriceValue_, node, "text_price_value") &&
        appendChild(kedama_, node, "kedama") &&
        appendChild(buttonBuy_, node, "button_buy");
    // The && chain stops at the first child that fails, which leaves later lists one short.
    // Returning here keeps the back() calls below from reading an empty list or the previous cat's
    // widget.
    if (!complete) return false;

    // A cat's production grows past what its balloon line holds at the font's size.
    dataFits_.push_back({util::AmountFit::afterCaption(*textExplanationData1_.back(), *textExplanationDataHead1_.back()),
                         util::AmountFit::afterCaption(*textExplanationData2_.back(), *textExplanationDataHead2_.back())});
    // The menu switches the selection area on and off itself.
    buttons_.routeArea(catSelectArea_.back().get(), [this, index] { onSelect(index); });
    displayNames_.push_back(util::SimpleXmlParser::getString(record, "displayName", ""));
    engine::Button* buy = buttonBuy_.back().get();
    buy->setScale9Enabled(false);
    buttons_.routeHeld(buy, [this, index] { onBuy(index); });
    addEntry(entry);
    return true;
}

// [SECTION] Showing and hiding

void CatMenuLayer::onEnter() {
    ListMenuLayer::onEnter();
    Common::analyticsSendScreen("CatMenu");
}

void CatMenuLayer::setup() {
    // Must run before the loop: updateCatIcon and updateExplanationText read the file names and
    // messages that this call clears and refills.
    resetCatStatus();
    for (int i = 0; i < GameData::kCatNum; ++i) {
        updateCatNameText(i);
        updateCatIcon(i);
        updateBuyButton(i);
        updateLevelValueText(i);
        updateExplanationText(i);
        updatePriceValueText(i);
    }
    updateItemNode();
}

void CatMenuLayer::terminate() {
    // A cat that had been away and is the room's cat again comes home to a
    // half-full tap stock. Paid once per showing: the list is drawn anew by
    // the next setup.
    auto& tapStock = getGameData().gameRulesData.tapHairballNum;
    // resetCatStatus never lists the current cat, so a match means the cat was chosen during this
    // showing. With a maximum of 100, a stock of 30 would become 80 and one of 70 would stop at
    // 100.
    for (const int cat : awayCats_) {
        if (cat != getGameData().currentCatIndex) continue;
        tapStock = std::min(tapStock + GameData::kTapHairballMax / 2, GameData::kTapHairballMax);
    }
    awayCats_.clear();
}

// Rebuilds the icon and message lists by record position but writes the status to the cat named by
// the record's index, so the two agree only while the records stand in cat order. It also empties
// awayCats_, so running setup again before terminate drops a refill still due.
void CatMenuLayer::resetCatStatus() {
    iconFileNames_.clear();
    statusMessages_.clear();
    awayCats_.clear();
    static const char* const kIconFields[] = {"iconFileName", "iconFileName2", "iconFileName3"};
    static const char* const kMessageFields[] = {"catStatusMsg", "catStatusMsg2", "catStatusMsg3"};
    int records = 0;
    for (const auto* record = menus::firstRecord(parser_); record && records < GameData::kCatNum;
         record = record->NextSiblingElement(), ++records) {
        const int cat = util::SimpleXmlParser::getInt(record, "index", 0);
        const int draw = engine::randomInt(0, 99);
        // With a rate of 70, draws 0 to 69 give the normal status and 70 to 99 the second one. The
        // away test below overrides either result.
        int status = draw >= normalRate_ ? kStatusSecond : kStatusNormal;
        const auto& data = getCatData(cat);
        if (data.isUnlock && cat != getGameData().currentCatIndex && isCatLeaveLimit(cat)) {
            awayCats_.push_back(cat);
            status = kStatusAway;
        }
        getCatData(cat).status = status;
        iconFileNames_.push_back(util::SimpleXmlParser::getString(record, kIconFields[status], ""));
        statusMessages_.push_back(util::SimpleXmlParser::getString(record, kMessageFields[status], ""));
    }
}

// [SECTION] Entry texts (entry i shows cat i)

void CatMenuLayer::updateCatNameText(int i) {
    textName_[at(i)]->setString(getCatData(i).isUnlock ? displayNames_[at(i)] : secret_.name);
}

// A locked cat keeps the picture its sprite already has. onBuy calls this again after the
// level-up, so the icon drawn by the last setup appears once the cat has joined.
void CatMenuLayer::updateCatIcon(int i) {
    if (getCatData(i).isUnlock) catIcon_[at(i)]->setTexture(iconFileNames_[at(i)]);
}

// The picture set depends on whether the cat has joined, so this has to run again after a purchase
// that unlocks it.
void CatMenuLayer::updateBuyButton(int i) {
    const std::string language = Common::getLanguageStr();
    if (getCatData(i).isUnlock) {
        const std::string on = "image/ui/cat/" + language + "/button_levelup_on.png";
        buttonBuy_[at(i)]->loadTextures(on, on, "image/ui/cat/" + language + "/button_levelup_off.png");
    } else {
        const std::string on = "image_ext/ui/cat/" + language + "/button_buy_on.png";
        buttonBuy_[at(i)]->loadTextures(on, on, "image_ext/ui/cat/" + language + "/button_buy_off.png");
    }
}

void CatMenuLayer::updateLevelValueText(int i) { textLevelValue_[at(i)]->setString(std::to_string(getCatData(i).level)); }

void CatMenuLayer::updateExplanationText(int i) {
    const auto& data = getCatData(i);
    if (data.isUnlock) {
        textStatus_[at(i)]->setString(statusMessages_[at(i)]);
        dataFits_[at(i)].perTap.show(util::toCommaValueStr(data.tapPoint.toString()));
        dataFits_[at(i)].perBatch.show(util::toCommaValueStr(data.autoPoint.toString()));
    } else {
        textStatus_[at(i)]->setString(secret_.explanation);
        textExplanationData1_[at(i)]->setString("");
        textExplanationData2_[at(i)]->setString("");
    }
}

// A cat is offered once the one before it has joined; cat 0 has no predecessor, and testing it
// first avoids reading index -1. With cats 0 to 2 unlocked, cat 3 shows its price and cat 4 the
// secret text.
void CatMenuLayer::updatePriceValueText(int i) {
    const bool offered = i == 0 || getCatData(i - 1).isUnlock;
    textPriceValue_[at(i)]->setString(offered ? util::toCommaValueStr(getCatData(i).effectedPrice.toString())
                                              : secret_.price);
    // Remembers the value behind the text so that updateItemNode can spot a change without
    // formatting the number each frame. An empty value differs from any price, so an entry that
    // becomes offered is redrawn too.
    shownPrices_[at(i)] = offered ? std::optional<InfInt>(getCatData(i).effectedPrice) : std::nullopt;
}

// [SECTION] Every frame

void CatMenuLayer::update(float dt) {
    ListMenuLayer::update(dt);
    updateItemNode();
    income_.refresh();
}

void CatMenuLayer::updateItemNode() {
    const bool showData = getGameData().isShowData;
    for (int i = 0; i < GameData::kCatNum; ++i) {
        const auto& data = getCatData(i);
        const bool unlocked = data.isUnlock;
        const bool belowMax = data.level < GameData::kCatLevelMax;
        const bool offered = i == 0 || getCatData(i - 1).isUnlock;
        const bool withData = unlocked && showData;
        // Goods that finish while the menu is shown change what a cat costs:
        // the entry shows what its button will take.
        if (offered && shownPrices_[at(i)] != data.effectedPrice) updatePriceValueText(i);
        newIcon_[at(i)]->setVisible(data.isNew);
        textLevelValue_[at(i)]->setVisible(unlocked);
        textLevel_[at(i)]->setVisible(unlocked);
        hukidashiDataOn_[at(i)]->setVisible(withData);
        textExplanationData1_[at(i)]->setVisible(withData);
        textExplanationData2_[at(i)]->setVisible(withData);
        textExplanationDataHead1_[at(i)]->setVisible(withData);
        textExplanationDataHead2_[at(i)]->setVisible(withData);
        hukidashiDataOff_[at(i)]->setVisible(unlocked && !showData);
        // A locked cat shows this text even with the data panel on, because it then holds the
        // secret explanation. For an unlocked cat it gives way to the production figures.
        textStatus_[at(i)]->setVisible(!unlocked || !showData);
        textNextLevel_[at(i)]->setVisible(unlocked);
        selectIcon_[at(i)]->setVisible(i == getGameData().currentCatIndex);
        textMaxLevel_[at(i)]->setVisible(!belowMax);
        kedama_[at(i)]->setVisible(belowMax);
        textPriceValue_[at(i)]->setVisible(belowMax);
        engine::Button* buy = buttonBuy_[at(i)].get();
        buy->setVisible(offered);
        menus::setButtonActive(buy, offered && isCanLevelUpCat(i));
        engine::Widget* selectArea = catSelectArea_[at(i)].get();
        // The room's own cat and locked cats cannot be picked. The setter is called only when the
        // state differs, although this runs every frame.
        const bool selectable = unlocked && i != getGameData().currentCatIndex;
        if (selectArea->isTouchEnabled() != selectable) selectArea->setTouchEnabled(selectable);
    }
    updateDataPanelSwitch();
}

// [SECTION] Buttons

void CatMenuLayer::onBuy(int i) {
    // Checked again at the press, because the button's state dates from the last updateItemNode
    // and the balance may have changed since.
    if (!isCanLevelUpCat(i)) return;
    // A cat that joins moves into the room at once.
    if (!getCatData(i).isUnlock) catSelect(i);
    // Comes after the isUnlock test above, so only a cat's first purchase moves it into the room;
    // levelling up a cat that has already joined leaves the room's cat as it is.
    levelUpCat(i);
    saveGameData();
    checkNewIcon();
    updateCatNameText(i);
    updateCatIcon(i);
    updateBuyButton(i);
    updateExplanationText(i);
    updateLevelValueText(i);
    // One purchase can alter other entries: when cat 3 joins, entry 4 changes from the secret text
    // to its real price.
    for (int cat = 0; cat < GameData::kCatNum; ++cat) updatePriceValueText(cat);
    util::AudioManager::instance().playSE(kLevelUpSound, false);
}

// No entry is redrawn here: the select icon and touch areas follow in the next updateItemNode. If
// the chosen cat is in awayCats_ and is still the room's cat at terminate, the tap stock is
// refilled then.
void CatMenuLayer::onSelect(int i) {
    if (!getCatData(i).isUnlock) return;
    catSelect(i);
    util::playMenuButtonSE();
}
