#include "ui/CatMenuLayer.h"

#include "ui/MenuWidgets.h"

#include "common/Common.h"
#include "model/CatRules.h"
#include "model/GameData.h"
#include "model/NewIcon.h"
#include "model/Persistence.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/StringUtils.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr int kStatusNormal = 0;
constexpr int kStatusSecond = 1;
constexpr int kStatusAway = 2;
constexpr float kJapanesePriceKerning = -6.0f;

std::string paramFile() { return "setting/" + Common::getLanguageStr() + "/cat_param.xml"; }

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The first record and every sibling element after it, whatever its name.
const tinyxml2::XMLElement* firstRecord(const util::SimpleXmlParser& parser) {
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    return root ? root->FirstChildElement("filter") : nullptr;
}

} // namespace

engine::RefPtr<CatMenuLayer> CatMenuLayer::create() { return engine::createWithInit<CatMenuLayer>(); }

// [SECTION] Building

bool CatMenuLayer::init() {
    if (!Layer::init()) return false;
    const std::string layerFile = Common::getLayoutDirLanguage("cat_layer.csb");
    listView_ = menus::addMenuLayout(*this, layerFile, baseNode_);
    if (!listView_) return false;

    const std::string file = paramFile();
    parser_.loadXml(file);
    const tinyxml2::XMLElement* root = parser_.getDocument().RootElement();
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    secretName_ = util::SimpleXmlParser::getString(dict, "secretDisplayName", "");
    secretPrice_ = util::SimpleXmlParser::getString(dict, "secretPrice", "");
    secretExplanation_ = util::SimpleXmlParser::getString(dict, "secretExplanation", "");
    normalRate_ = util::SimpleXmlParser::getInt(dict, "catStatusNormalRate", 0);

    itemFile_ = Common::getLayoutDirLanguage("cat_item_node.csb");
    int records = 0;
    for (const auto* record = firstRecord(parser_); record && records < GameData::kCatNum;
         record = record->NextSiblingElement(), ++records) {
        if (!loadEntry(record)) return false;
    }
    // Entries are read by cat index, so every cat needs its record.
    if (records < GameData::kCatNum) {
        engine::logError(file + ": " + std::to_string(records) + " cat records, " +
                         std::to_string(GameData::kCatNum) + " needed");
        return false;
    }

    if (!dataPanelSwitch_.bind(baseNode_, layerFile, buttonChecker_, [this] { return buttonEnabled_; })) return false;
    util::setRecursiveButtonAnimation(baseNode_);
    setup();
    scheduleUpdate();
    return true;
}

bool CatMenuLayer::loadEntry(const tinyxml2::XMLElement* record) {
    const int index = util::SimpleXmlParser::getInt(record, "index", 0);
    if (index < 0 || index >= GameData::kCatNum) {
        engine::logError(paramFile() + ": record " + std::to_string(displayNames_.size()) + " has index " +
                         std::to_string(index) + ", outside the cats");
        return false;
    }
    const engine::RefPtr<engine::Widget> entry = menus::loadListEntry(itemFile_);
    if (!entry) return false;
    engine::Node* node = entry.get();
    const std::string& f = itemFile_;
    using menus::appendChild;
    const bool complete = appendChild(catSelectArea_, node, "cat_select_area", f) &&
        appendChild(textName_, node, "text_name", f) &&
        appendChild(catIcon_, node, "cat_icon", f) &&
        appendChild(newIcon_, node, "new_icon", f) &&
        appendChild(selectIcon_, node, "select_icon", f) &&
        appendChild(textLevelValue_, node, "text_level_value", f) &&
        appendChild(textLevel_, node, "text_level", f) &&
        appendChild(hukidashiDataOn_, node, "hukidashi_data_on", f) &&
        appendChild(hukidashiDataOff_, node, "hukidashi_data_off", f) &&
        appendChild(textExplanationData1_, node, "text_explanation_data_1", f) &&
        appendChild(textExplanationData2_, node, "text_explanation_data_2", f) &&
        appendChild(textExplanationDataHead1_, node, "text_explanation_data_head_1", f) &&
        appendChild(textExplanationDataHead2_, node, "text_explanation_data_head_2", f) &&
        appendChild(textStatus_, node, "text_status", f) &&
        appendChild(textMaxLevel_, node, "text_max_level", f) &&
        appendChild(textNextLevel_, node, "text_next_level", f) &&
        appendChild(textPriceValue_, node, "text_price_value", f) &&
        appendChild(kedama_, node, "kedama", f) &&
        appendChild(buttonBuy_, node, "button_buy", f);
    if (!complete) return false;

    engine::Widget* selectArea = catSelectArea_.back().get();
    engine::Text* price = textPriceValue_.back().get();
    engine::Button* buy = buttonBuy_.back().get();
    selectArea->setTag(index);
    selectArea->addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType type) {
        onSelect(sender, type);
    });
    displayNames_.push_back(util::SimpleXmlParser::getString(record, "displayName", ""));
    if (Common::getLanguageType() == Common::kLanguageJapanese) price->setAdditionalKerning(kJapanesePriceKerning);
    buy->setScale9Enabled(false);
    buy->setTag(index);
    buy->addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType type) { onBuy(sender, type); });
    buttonChecker_.regist(buy);
    listView_->pushBackCustomItem(entry);
    return true;
}

// [SECTION] Showing and hiding

void CatMenuLayer::onEnter() {
    Layer::onEnter();
    Common::analyticsSendScreen("CatMenu");
}

void CatMenuLayer::setup() {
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
    for (const int cat : awayCats_) {
        if (cat != getGameData().currentCatIndex) continue;
        tapStock = std::min(tapStock + GameData::kTapHairballMax / 2, GameData::kTapHairballMax);
    }
    awayCats_.clear();
}

void CatMenuLayer::resetCatStatus() {
    iconFileNames_.clear();
    statusMessages_.clear();
    awayCats_.clear();
    static const char* const kIconFields[] = {"iconFileName", "iconFileName2", "iconFileName3"};
    static const char* const kMessageFields[] = {"catStatusMsg", "catStatusMsg2", "catStatusMsg3"};
    int records = 0;
    for (const auto* record = firstRecord(parser_); record && records < GameData::kCatNum;
         record = record->NextSiblingElement(), ++records) {
        const int cat = util::SimpleXmlParser::getInt(record, "index", 0);
        const int draw = engine::randomInt(0, 99);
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
    textName_[at(i)]->setString(getCatData(i).isUnlock ? displayNames_[at(i)] : secretName_);
}

void CatMenuLayer::updateCatIcon(int i) {
    if (getCatData(i).isUnlock) catIcon_[at(i)]->setTexture(iconFileNames_[at(i)]);
}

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
        textExplanationData1_[at(i)]->setString(util::toCommaValueStr(data.tapPoint.toString()));
        textExplanationData2_[at(i)]->setString(util::toCommaValueStr(data.autoPoint.toString()));
    } else {
        textStatus_[at(i)]->setString(secretExplanation_);
        textExplanationData1_[at(i)]->setString("");
        textExplanationData2_[at(i)]->setString("");
    }
}

void CatMenuLayer::updatePriceValueText(int i) {
    const bool offered = i == 0 || getCatData(i - 1).isUnlock;
    textPriceValue_[at(i)]->setString(offered ? util::toCommaValueStr(getCatData(i).effectedPrice.toString())
                                              : secretPrice_);
}

// [SECTION] Every frame

void CatMenuLayer::update(float dt) {
    Layer::update(dt);
    updateItemNode();
}

void CatMenuLayer::updateItemNode() {
    const bool showData = getGameData().isShowData;
    for (int i = 0; i < GameData::kCatNum; ++i) {
        const auto& data = getCatData(i);
        const bool unlocked = data.isUnlock;
        const bool belowMax = data.level < GameData::kCatLevelMax;
        const bool offered = i == 0 || getCatData(i - 1).isUnlock;
        const bool withData = unlocked && showData;
        newIcon_[at(i)]->setVisible(data.isNew);
        textLevelValue_[at(i)]->setVisible(unlocked);
        textLevel_[at(i)]->setVisible(unlocked);
        hukidashiDataOn_[at(i)]->setVisible(withData);
        textExplanationData1_[at(i)]->setVisible(withData);
        textExplanationData2_[at(i)]->setVisible(withData);
        textExplanationDataHead1_[at(i)]->setVisible(withData);
        textExplanationDataHead2_[at(i)]->setVisible(withData);
        hukidashiDataOff_[at(i)]->setVisible(unlocked && !showData);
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
        const bool selectable = unlocked && i != getGameData().currentCatIndex;
        if (selectArea->isTouchEnabled() != selectable) selectArea->setTouchEnabled(selectable);
    }
    dataPanelSwitch_.update();
}

// [SECTION] Buttons

void CatMenuLayer::onBuy(engine::Widget* sender, engine::TouchEventType type) {
    const bool accepted = buttonChecker_.check(sender, type);
    if (!accepted || !buttonEnabled_ || type != engine::TouchEventType::Ended) return;
    const int i = sender->getTag();
    if (!isCanLevelUpCat(i)) return;
    // A cat that joins moves into the room at once.
    if (!getCatData(i).isUnlock) catSelect(i);
    levelUpCat(i);
    saveGameData();
    checkNewIcon();
    updateCatNameText(i);
    updateCatIcon(i);
    updateBuyButton(i);
    updateExplanationText(i);
    updateLevelValueText(i);
    for (int cat = 0; cat < GameData::kCatNum; ++cat) updatePriceValueText(cat);
    util::AudioManager::instance().playSE(kLevelUpSound, false);
}

void CatMenuLayer::onSelect(engine::Widget* sender, engine::TouchEventType type) {
    const bool accepted = buttonChecker_.check(sender, type);
    if (!accepted || !buttonEnabled_ || type != engine::TouchEventType::Ended) return;
    const int i = sender->getTag();
    if (!getCatData(i).isUnlock) return;
    catSelect(i);
    util::playMenuButtonSE();
}
