#pragma once
// The rearranging screen: what stands at each of the room's twelve
// placement spots (place 0 the background, place 1 the window, places 2-11
// goods). A live preview of the room, twelve spot buttons and, once a spot
// is chosen, a board sliding up with the objects that may stand there.
// The choice is a working copy until OK writes it into the game data;
// cancel throws it away. The room shows the game data's choice on its next
// frame, so it follows as soon as the screen has closed.
//
// Opened by the game menu: `RearrangingLayer::create()`, added above the
// room; it removes itself when it has closed.

#include "ui/SecondaryScreen.h"

#include "model/GameData.h"

#include "engine/core/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class RearrangingLayer : public ui::SecondaryScreen {
public:
    static constexpr int kPlaceNum = GameData::kPlacementPlaceNum;
    static constexpr int kCandidateNum = GameData::kGoodsNum;
    static constexpr int kPutAwayIndex = -1;
    static constexpr float kBoardHiddenY = -225.0f;
    static constexpr float kEntrySize = 210.0f;

    static engine::RefPtr<RearrangingLayer> create();

    bool init() override;
    void onEnter() override;

    void setupListView();
    void addListView(const std::string& iconPath, int index, bool flipped, bool enabled);
    void addListViewEnable(const std::string& iconPath, int index, bool flipped);
    void addListViewDisable(int index);
    void updatePlacementObject(bool animate);
    void updateGameData();
    // The preview and the layout fade together.
    using SecondaryScreen::startOpenAction;
    using SecondaryScreen::startCloseAction;

    // [SECTION] What the screen shows (tests and scripts look through these)
    // The list entries are named "entry_put_away" and "entry%02d" with their
    // candidate index.
    engine::Node* getPreviewNode(int place, int index) const;
    engine::Button* getSpotButton(int place) const;
    engine::ListView* getListView() const { return listView_; }
    engine::Node* getBoard() const { return board_; }
    bool isBoardShown() const { return boardShown_; }
    int getSelectedPlace() const { return selectedPlace_; }
    int getWorkingChoice(int place) const { return workingChoice_.at(static_cast<std::size_t>(place)); }

private:
    bool loadPreview();
    bool loadLayout();
    void onSpotButton(int place);
    void onEntry(engine::Widget& entry, int index);
    void slideBoardUp();
    void hopIn(engine::Node& node);
    void hopOut(engine::Node& node);
    void settle(engine::Node& node);

    std::array<std::array<engine::Node*, kCandidateNum>, kPlaceNum> previewNodes_{};
    // Where each preview node stands in the layout; a hop ends there.
    std::array<std::array<engine::Vec2, kCandidateNum>, kPlaceNum> previewHomes_{};
    engine::ListView* listView_ = nullptr;
    engine::Size listSize_;
    engine::Node* board_ = nullptr;
    bool boardShown_ = false;
    std::array<engine::Button*, kPlaceNum> spotButtons_{};
    std::vector<engine::Node*> framePictures_;
    std::vector<engine::Node*> selectedFramePictures_;
    int selectedPlace_ = 0;
    std::array<int, kPlaceNum> workingChoice_{};
    engine::Node* previewRoot_ = nullptr;
};
