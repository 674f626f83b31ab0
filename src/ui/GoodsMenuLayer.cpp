#include "ui/GoodsMenuLayer.h"

#include "ui/MenuWidgets.h"

#include "common/Common.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "model/GoodsRules.h"
#include "model/Persistence.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/SimpleXmlParser.h"
#include "util/StringUtils.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr float kJapaneseNumberKerning = -6.0f;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool isMade(int goods) { return getGoodsData(goods).isUnlock; }

} // namespace

engine::RefPtr<GoodsMenuLayer> GoodsMenuLayer::create() { return engine::createWithInit<GoodsMenuLayer>(); }

// [SECTION] Building

bool GoodsMenuLayer::init() {
    if (!Layer::init()) return false;
    const std::string layerFile = Common::getLayoutDirLanguage("goods_layer.csb");
    listView_ = menus::addMenuLayout(*this, layerFile, baseNode_);
    if (!listView_) return false;

    // The parser is needed only while the menu is built.
    paramFile_ = "setting/" + Common::getLanguageStr() + "/goods_param.xml";
    util::SimpleXmlParser parser;
    parser.loadXml(paramFile_);
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    secretName_ = util::SimpleXmlParser::getString(dict, "secretDisplayName", "");
    secretPrice_ = util::SimpleXmlParser::getString(dict, "secretPrice", "");
    secretExplanation_ = util::SimpleXmlParser::getString(dict, "secretExplanation", "");

    itemFile_ = Common::getLayoutDirLanguage("goods_item_node.csb");
    int records = 0;
    for (const auto* record = root ? root->FirstChildElement("filter") : nullptr;
         record && records < GameData::kGoodsNum; record = record->NextSiblingElement(), ++records) {
        if (!loadEntry(record, records)) return false;
    }
    // Entries are read by goods index, so every goods needs its record.
    if (records < GameData::kGoodsNum) {
        engine::logError(paramFile_ + ": " + std::to_string(records) + " goods records, " +
                         std::to_string(GameData::kGoodsNum) + " needed");
        return false;
    }

    if (!dataPanelSwitch_.bind(baseNode_, layerFile, buttonChecker_, [this] { return buttonEnabled_; })) return false;
    util::setRecursiveButtonAnimation(baseNode_);
    setup();
    scheduleUpdate();
    return true;
}

bool GoodsMenuLayer::loadEntry(const tinyxml2::XMLElement* record, int position) {
    const int index = util::SimpleXmlParser::getInt(record, "index", 0);
    const std::string where = paramFile_ + ": record " + std::to_string(position);
    if (index < 0 || index >= GameData::kGoodsNum) {
        engine::logError(where + " has index " + std::to_string(index) + ", outside the goods");
        return false;
    }
    const engine::RefPtr<engine::Widget> entry = menus::loadListEntry(itemFile_);
    if (!entry) return false;
    engine::Node* node = entry.get();
    const std::string& f = itemFile_;
    using menus::appendChild;
    const bool complete = appendChild(textName_, node, "text_name", f) &&
        appendChild(textExplanation_, node, "text_explanation", f) &&
        appendChild(textExplanationData1_, node, "text_explanation_data_1", f) &&
        appendChild(textExplanationData2_, node, "text_explanation_data_2", f) &&
        appendChild(goodsIcon_, node, "goods_icon", f) &&
        appendChild(newIcon_, node, "new_icon", f) &&
        appendChild(textNum_, node, "text_num", f) &&
        appendChild(textNumValue_, node, "text_num_value", f) &&
        appendChild(textPriceValue_, node, "text_price_value", f) &&
        appendChild(kedama_, node, "kedama", f) &&
        appendChild(making_, node, "making", f) &&
        appendChild(hukidashiDataOn_, node, "hukidashi_data_on", f) &&
        appendChild(hukidashiDataOff_, node, "hukidashi_data_off", f) &&
        appendChild(textTime_, node, "text_time", f) &&
        appendChild(textTimeSec_, node, "text_time_sec", f) &&
        appendChild(textTimeValue_, node, "text_time_value", f) &&
        appendChild(textMaxLevel_, node, "text_max_level", f) &&
        appendChild(buttonSelect_, node, "button_select", f);
    if (!complete) return false;

    using util::SimpleXmlParser;
    displayNames_.push_back(SimpleXmlParser::getString(record, "displayName", ""));
    explanations_.push_back(SimpleXmlParser::getString(record, "explanation", ""));
    explanationData1_.push_back(SimpleXmlParser::getString(record, "explanationData1", ""));
    explanationData2_.emplace_back(SimpleXmlParser::getString(record, "explanationData2", ""), where);
    iconFileNames_.push_back(SimpleXmlParser::getString(record, "iconFileName", ""));
    if (Common::getLanguageType() == Common::kLanguageJapanese) {
        textPriceValue_.back()->setAdditionalKerning(kJapaneseNumberKerning);
        textTimeValue_.back()->setAdditionalKerning(kJapaneseNumberKerning);
    }
    engine::Button* make = buttonSelect_.back().get();
    make->setTag(index);
    make->addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType type) { onMake(sender, type); });
    buttonChecker_.regist(make);
    listView_->pushBackCustomItem(entry);
    return true;
}

// [SECTION] Showing

void GoodsMenuLayer::onEnter() {
    Layer::onEnter();
    Common::analyticsSendScreen("GoodsMenu");
}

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
    textName_[at(i)]->setString(isMade(i) ? displayNames_[at(i)] : secretName_);
}

void GoodsMenuLayer::updateExplanationText(int i) {
    if (isMade(i)) {
        textExplanation_[at(i)]->setString(explanations_[at(i)]);
        textExplanationData1_[at(i)]->setString(explanationData1_[at(i)]);
        textExplanationData2_[at(i)]->setString(
            explanationData2_[at(i)].apply(static_cast<double>(getGoodsData(i).effectValue)));
    } else {
        textExplanation_[at(i)]->setString(secretExplanation_);
        textExplanationData1_[at(i)]->setString("");
        textExplanationData2_[at(i)]->setString("");
    }
}

void GoodsMenuLayer::updateGoodsIcon(int i) {
    if (isMade(i)) goodsIcon_[at(i)]->setTexture(iconFileNames_[at(i)]);
}

void GoodsMenuLayer::updatePriceValueText(int i) {
    const bool offered = i == 0 || isMade(i - 1);
    textPriceValue_[at(i)]->setString(offered ? util::toCommaValueStr(getGoodsData(i).effectedPrice.toString())
                                              : secretPrice_);
}

void GoodsMenuLayer::updateGoodsNumValueText(int i) {
    textNumValue_[at(i)]->setString(std::to_string(getGoodsData(i).level));
}

void GoodsMenuLayer::updateTimeValueText(int i) {
    // Whole seconds rounded up: 29.3 s left shows 30, 0.5 s shows 1. A
    // making that is over but not yet finished by the main UI shows 0.
    const int seconds = static_cast<int>(getMakeWaitTime(i) + 1.0);
    textTimeValue_[at(i)]->setString(std::to_string(std::max(seconds, 0)));
}

// [SECTION] Every frame

void GoodsMenuLayer::update(float dt) {
    Layer::update(dt);
    checkGoodsBoostInducementStart();
    checkGoodsBoostInducementEnd(false);
    updateItemNode();
}

void GoodsMenuLayer::updateItemNode() {
    bool levelChanged = false;
    const bool showData = getGameData().isShowData;
    for (int i = 0; i < GameData::kGoodsNum; ++i) {
        auto& data = getGoodsData(i);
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
        const bool offered = !beingMade && (i == 0 || isMade(i - 1));
        const bool withData = made && showData;
        textNum_[at(i)]->setVisible(made);
        textNumValue_[at(i)]->setVisible(made);
        hukidashiDataOn_[at(i)]->setVisible(withData);
        textExplanationData1_[at(i)]->setVisible(withData);
        textExplanationData2_[at(i)]->setVisible(withData);
        hukidashiDataOff_[at(i)]->setVisible(made && !showData);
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
        menus::setButtonActive(buttonSelect_[at(i)].get(), offered && isCanLevelUpGoods(i));
    }
    // A goods that changes prices changes every price.
    if (levelChanged) {
        for (int i = 0; i < GameData::kGoodsNum; ++i) updatePriceValueText(i);
    }
    dataPanelSwitch_.update();
}

// [SECTION] Buttons

void GoodsMenuLayer::onMake(engine::Widget* sender, engine::TouchEventType type) {
    const bool accepted = buttonChecker_.check(sender, type);
    if (!accepted || !buttonEnabled_ || type != engine::TouchEventType::Ended) return;
    const int i = sender->getTag();
    if (!isCanLevelUpGoods(i)) return;
    makeGoods(i);
    saveGameData();
    util::playMenuButtonSE();
}
