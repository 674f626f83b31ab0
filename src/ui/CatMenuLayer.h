#pragma once
// The cat menu: the 15 cats in a list, each with its name, icon, level,
// mood line, production, the price of its next level and a buy or level-up
// button. Here the player lets new cats join, raises their levels and picks
// the cat that lives in the room. The main UI hosts it; ListMenuLayer holds
// its list, buttons and data-panel switch.
//
// Every frame the entries follow the game data, so the balance and purchases
// show at once. Each showing draws the cats' moods anew; a cat left out of
// the room for a day is "away", and bringing it back before the menu closes
// refills half the tap stock. The header shows what the cats bring in, per
// tap and per second (IncomeLine).

#include "ui/IncomeLine.h"
#include "ui/ListMenuLayer.h"
#include "ui/MenuParamFile.h"

#include "model/GameData.h"
#include "util/AmountFit.h"
#include "util/SimpleXmlParser.h"

#include "engine/core/RefPtr.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Sprite;
class Text;
class Widget;
}

class CatMenuLayer : public ListMenuLayer {
public:
    static constexpr const char* kLevelUpSound = "sound/se/levelup.wav";

    static engine::RefPtr<CatMenuLayer> create();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // util::mainUILayerInterface
    void setup() override;
    void terminate() override;

    // Draws every cat's status again; see the header comment.
    void resetCatStatus();
    const std::vector<int>& getAwayCats() const { return awayCats_; }

    // The widgets of entry i (entry i shows cat i), for the main UI's tests
    // and scripts.
    engine::Button* getBuyButton(int i) const { return buttonBuy_.at(static_cast<std::size_t>(i)).get(); }
    engine::Widget* getSelectArea(int i) const { return catSelectArea_.at(static_cast<std::size_t>(i)).get(); }

private:
    bool loadEntry(const tinyxml2::XMLElement* record, int index);

    void updateCatNameText(int i);
    void updateCatIcon(int i);
    void updateBuyButton(int i);
    void updateLevelValueText(int i);
    void updateExplanationText(int i);
    void updatePriceValueText(int i);
    void updateItemNode();

    void onBuy(int i);
    void onSelect(int i);

    // [SECTION] Entry children
    // One list per child name of the list entries, in the order of the records.
    std::vector<engine::RefPtr<engine::Widget>> catSelectArea_;
    std::vector<engine::RefPtr<engine::Text>> textName_;
    IncomeLine income_;
    std::vector<engine::RefPtr<engine::Sprite>> catIcon_;
    std::vector<engine::RefPtr<engine::Sprite>> newIcon_;
    std::vector<engine::RefPtr<engine::Sprite>> selectIcon_;
    std::vector<engine::RefPtr<engine::Text>> textLevelValue_;
    std::vector<engine::RefPtr<engine::Text>> textLevel_;
    std::vector<engine::RefPtr<engine::Sprite>> hukidashiDataOn_;
    std::vector<engine::RefPtr<engine::Sprite>> hukidashiDataOff_;
    std::vector<engine::RefPtr<engine::Text>> textExplanationData1_;
    std::vector<engine::RefPtr<engine::Text>> textExplanationData2_;
    std::vector<engine::RefPtr<engine::Text>> textExplanationDataHead1_;
    std::vector<engine::RefPtr<engine::Text>> textExplanationDataHead2_;
    struct DataFits {
        util::AmountFit perTap;    // keeps text_explanation_data_1 right of its caption
        util::AmountFit perBatch;  // the same for text_explanation_data_2
    };
    std::vector<DataFits> dataFits_;
    std::vector<engine::RefPtr<engine::Text>> textStatus_;
    std::vector<engine::RefPtr<engine::Text>> textMaxLevel_;
    std::vector<engine::RefPtr<engine::Text>> textNextLevel_;
    std::vector<engine::RefPtr<engine::Text>> textPriceValue_;
    std::vector<engine::RefPtr<engine::Sprite>> kedama_;
    std::vector<engine::RefPtr<engine::Button>> buttonBuy_;

    // [SECTION] Texts of "cat_param.xml"
    std::vector<std::string> displayNames_;
    // What each entry's price shows; none while it shows the secret price.
    std::array<std::optional<InfInt>, GameData::kCatNum> shownPrices_;
    std::vector<std::string> iconFileNames_;   // by the last resetCatStatus
    std::vector<std::string> statusMessages_;  // by the last resetCatStatus
    std::vector<int> awayCats_;
    util::SimpleXmlParser parser_;
    menus::SecretTexts secret_;
    int normalRate_ = 0;
};
