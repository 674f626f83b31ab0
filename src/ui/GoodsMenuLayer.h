#pragma once
// The goods menu: the 15 goods in a list, each with its name, icon, the
// times it was made, what it does, its effect, and the price of the next
// making or the seconds the making still takes. A making costs hairballs and
// 30 seconds; the main UI finishes it and raises the level. The main UI hosts
// the menu; ListMenuLayer holds its list, buttons and data-panel switch.
//
// An entry goes: hidden behind the secret texts until the goods before it
// was made once; offered; being made; made (its own name, icon and data, and
// offered again); at level 100 no more.

#include "ui/EffectValueFormat.h"
#include "ui/ListMenuLayer.h"
#include "ui/MenuParamFile.h"

#include "engine/core/RefPtr.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Sprite;
class Text;
}
namespace tinyxml2 {
class XMLElement;
}

class GoodsMenuLayer : public ListMenuLayer {
public:
    static engine::RefPtr<GoodsMenuLayer> create();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // util::mainUILayerInterface (terminate keeps the default: nothing)
    void setup() override;

    // The widgets of entry i (entry i shows goods i), for tests and scripts.
    engine::Button* getMakeButton(int i) const { return buttonSelect_.at(static_cast<std::size_t>(i)).get(); }

private:
    bool loadEntry(const tinyxml2::XMLElement* record, int index, const std::string& where);

    void updateGoodsNameText(int i);
    void updateExplanationText(int i);
    void updateGoodsIcon(int i);
    void updatePriceValueText(int i);
    void updateGoodsNumValueText(int i);
    void updateTimeValueText(int i);
    void updateItemNode();

    void onMake(int i);

    // [SECTION] Entry children
    // One list per child name of the list entries, in the order of the records.
    std::vector<engine::RefPtr<engine::Text>> textName_;
    std::vector<engine::RefPtr<engine::Text>> textExplanation_;
    std::vector<engine::RefPtr<engine::Text>> textExplanationData1_;
    std::vector<engine::RefPtr<engine::Text>> textExplanationData2_;
    std::vector<engine::RefPtr<engine::Sprite>> goodsIcon_;
    std::vector<engine::RefPtr<engine::Sprite>> newIcon_;
    std::vector<engine::RefPtr<engine::Text>> textNum_;
    std::vector<engine::RefPtr<engine::Text>> textNumValue_;
    std::vector<engine::RefPtr<engine::Text>> textPriceValue_;
    std::vector<engine::RefPtr<engine::Sprite>> kedama_;
    std::vector<engine::RefPtr<engine::Sprite>> making_;
    std::vector<engine::RefPtr<engine::Sprite>> hukidashiDataOn_;
    std::vector<engine::RefPtr<engine::Sprite>> hukidashiDataOff_;
    std::vector<engine::RefPtr<engine::Text>> textTime_;
    std::vector<engine::RefPtr<engine::Text>> textTimeSec_;
    std::vector<engine::RefPtr<engine::Text>> textTimeValue_;
    std::vector<engine::RefPtr<engine::Text>> textMaxLevel_;
    std::vector<engine::RefPtr<engine::Button>> buttonSelect_;

    // [SECTION] Texts of "goods_param.xml"
    std::vector<std::string> displayNames_;
    std::vector<std::string> explanations_;
    std::vector<std::string> explanationData1_;
    std::vector<EffectValueFormat> explanationData2_;
    std::vector<std::string> iconFileNames_;
    menus::SecretTexts secret_;
};
