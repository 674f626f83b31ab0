/*
 * Lets the player try objects at each spot on a preview before anything is saved. init loads the
 * preview and the layout, copies the game data's choices into workingChoice_ and shows them. From
 * then on a spot button sets selectedPlace_ and rebuilds the list, and a list entry writes
 * workingChoice_ for that place. updatePlacementObject then brings the preview's visible nodes
 * into line with workingChoice_, hopping or swapping them. updateGameData is the one step that
 * writes back, run by the OK button before it closes.
 */
#include "ui/RearrangingLayer.h"

#include "util/LayoutNodes.h"
#include "ui/RearrangingCandidates.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "model/Placement.h"
#include "util/AudioManager.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/Hide.h"
#include "engine/core/JumpTo.h"
#include "engine/base/Log.h"
#include "engine/core/MoveTo.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Panel.h"

#include <cstdio>

namespace {

const char* const kPreviewFile = "main_room_layer.csb";
const char* const kLayoutFile = "rearranging_layer.csb";
const char* const kPutAwayIcon = "image_ext/ui/rearranging/inbox.png";
const char* const kQuestionIcon = "image_ext/ui/rearranging/goods_question_b.png";
const char* const kFrameOff = "image_ext/ui/rearranging/goods_frame_off.png";
const char* const kFrameOn = "image_ext/ui/rearranging/goods_frame_on.png";
const char* const kFrameName = "frame_sprite";
const char* const kSelectedFrameName = "select_frame_sprite";

constexpr float kHopSeconds = 0.2f;
constexpr float kHopHeight = 40.0f;
constexpr float kHopSmallScale = 0.9f;
// Marks a leaving hop, so that updatePlacementObject can tell it from an arriving one and call it
// off.
constexpr int kHopOutTag = 74;

// Candidate 3 becomes "entry03"; the put-away index of -1 has a name of its own instead of a
// formatted number.
std::string entryName(int index) {
    if (index == RearrangingLayer::kPutAwayIndex) return "entry_put_away";
    char name[24];
    std::snprintf(name, sizeof name, "entry%02d", index);
    return name;
}

// The index must not be negative: -1 would wrap to the largest std::size_t.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

engine::RefPtr<RearrangingLayer> RearrangingLayer::create() { return engine::createWithInit<RearrangingLayer>(); }

// [SECTION] Building the screen

bool RearrangingLayer::init() {
    if (!SecondaryScreen::init()) return false;
    selectedPlace_ = 0;
    if (!loadPreview() || !loadLayout()) return false;
    for (int place = 0; place < kPlaceNum; ++place) workingChoice_[at(place)] = getPlacementObjectIndex(place);
    // loadPreview has hidden its nodes, so this first pass makes the chosen ones visible, with
    // nothing leaving and no hops.
    updatePlacementObject(false);
    return true;
}

bool RearrangingLayer::loadPreview() {
    // A pair of place and index stays null in previewNodes_ when the placement table has no such
    // object or the preview has no such node. Code that uses these nodes must therefore skip null.
    const std::string file = Common::getLayoutDirCommon(kPreviewFile);
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return false;
    addChild(root);
    previewRoot_ = root.get();
    fadeWithScreen(previewRoot_);
    for (int place = 0; place < kPlaceNum; ++place) {
        for (int index = 0; index < kCandidateNum; ++index) {
            if (!isExistPlacementObject(place, index)) continue;
            const std::string name = getPlacementNodeName(place, index);
            engine::Node* node = previewRoot_->find(name);
            if (!node) {
                // The preview leaves the candidate out; the list does too.
                engine::logWarning(file + ": no node \"" + name + "\"; the rearranging screen leaves it out");
                continue;
            }
            node->setVisible(false);
            previewNodes_[at(place)][at(index)] = node;
            // Taken before a hop can move the node, so settle has the true resting position to go
            // back to.
            previewHomes_[at(place)][at(index)] = node->getPosition();
        }
    }
    return true;
}

bool RearrangingLayer::loadLayout() {
    // A missing board, list, spot or button makes this fail, and init with it. That is why the
    // later code uses board_, listView_ and spotButtons_ without null checks.
    engine::Node* layoutRoot = loadLanguageLayout(kLayoutFile);
    if (!layoutRoot) return false;
    const std::string& file = getLayoutFile();

    board_ = util::findLayoutNode<engine::Node>(layoutRoot, "board", file);
    if (!board_) return false;
    // The board waits at y -225 until slideBoardUp brings it to 0.
    board_->setPositionY(kBoardHiddenY);
    boardShown_ = false;
    listView_ = util::findLayoutNode<engine::ListView>(board_, "listview", file);
    if (!listView_) return false;
    // The layout's size is kept because setupListView sets it again for each refill.
    listSize_ = listView_->getContentSize();

    for (int place = 0; place < kPlaceNum; ++place) {
        char name[24];
        // Button names count from 1: place 0 is "button01" and place 11 is "button12".
        std::snprintf(name, sizeof name, "button%02d", place + 1);
        engine::Button* spot = util::findLayoutNode<engine::Button>(layoutRoot, name, file);
        if (!spot) return false;
        // The screen dims the chosen spot itself: a touch area, not a
        // registered button.
        buttons_.routeArea(spot, [this, place] { onSpotButton(place); });
        spotButtons_[at(place)] = spot;
    }
    auto* cancel = util::findLayoutNode<engine::Button>(layoutRoot, "button_cancel", file);
    auto* ok = util::findLayoutNode<engine::Button>(layoutRoot, "button_ok", file);
    if (!cancel || !ok) return false;
    buttons_.route(cancel, [this] { close(); });
    buttons_.route(ok, [this] {
        updateGameData();
        close();
    });
    util::ScreenButtons::preferForFocus(ok);
    return true;
}

void RearrangingLayer::onEnter() {
    SecondaryScreen::onEnter();
    Common::analyticsSendScreen("Rearrange");
}

// Null means an index out of range or a candidate the preview does not have.
engine::Node* RearrangingLayer::getPreviewNode(int place, int index) const {
    if (place < 0 || place >= kPlaceNum || index < 0 || index >= kCandidateNum) return nullptr;
    return previewNodes_[at(place)][at(index)];
}

engine::Button* RearrangingLayer::getSpotButton(int place) const {
    return place >= 0 && place < kPlaceNum ? spotButtons_[at(place)] : nullptr;
}

// [SECTION] Spots and the board

void RearrangingLayer::onSpotButton(int place) {
    // Set before setupListView, which reads it to pick the row of candidates.
    selectedPlace_ = place;
    setupListView();
    util::playMenuButtonSE();
    // Gives back the spot disabled by the previous press. This has to come before the new spot is
    // disabled, or the loop would enable that one again at once.
    for (engine::Button* spot : spotButtons_) {
        if (!spot->isEnabled()) {
            spot->setEnabled(true);
            spot->setBright(true);
        }
    }
    engine::Button* chosen = spotButtons_[at(place)];
    chosen->setEnabled(false);
    chosen->setBright(false);
    slideBoardUp();
}

void RearrangingLayer::slideBoardUp() {
    // Nothing lowers the board again while the screen is open, so choosing another spot only swaps
    // the list.
    if (boardShown_) return;
    const float duration = Common::getMenuChangeActionDuration();
    if (isReducedMotion()) {  // the board fades in where it stays
        board_->setPosition(0.0f, 0.0f);
        // Starting from opacity 0 keeps the jump from the hidden position out of sight.
        board_->setOpacity(0);
        board_->runAction(engine::FadeIn::create(duration));
    } else {
        board_->runAction(engine::MoveTo::create(duration, {0.0f, 0.0f}));
    }
    // Set when the action starts, not when it ends, so a second spot pressed during the slide does
    // not start another one.
    boardShown_ = true;
}

// [SECTION] The list of objects for the chosen spot

void RearrangingLayer::setupListView() {
    listView_->removeAllItems();
    listView_->setContentSize(listSize_);
    listView_->jumpToTop();
    // The entries of the last list went with it.
    framePictures_.clear();
    // Both lists must be emptied with the entries, since onEntry calls setVisible on whatever they
    // hold.
    selectedFramePictures_.clear();
    const int place = selectedPlace_;
    // The put-away entry leads the list. Its index of -1 matches no candidate, so choosing it
    // leaves the place with no object shown.
    if (ui::isGoodsPlace(place)) addListViewEnable(kPutAwayIcon, kPutAwayIndex, false);
    for (int index = 0; index < kCandidateNum; ++index) {
        // The null test comes first and drops candidates that either the table or the preview
        // lacks, so describeRearrangingCandidate is asked only about objects that exist, as it
        // requires.
        if (!previewNodes_[at(place)][at(index)] || getPlacementObjectType(place, index) == 0) continue;
        const ui::RearrangingCandidate candidate = ui::describeRearrangingCandidate(place, index);
        if (candidate.available) {
            addListViewEnable(candidate.icon, index, candidate.flipped);
        } else {
            addListViewDisable(index);
        }
    }
}

void RearrangingLayer::addListViewEnable(const std::string& iconPath, int index, bool flipped) {
    addListView(iconPath, index, flipped, true);
}

// An object not yet available shows the question picture unflipped, whatever its own icon is, and
// takes no touch.
void RearrangingLayer::addListViewDisable(int index) { addListView(kQuestionIcon, index, false, false); }

// Builds one square entry with both frames stacked at its centre, exactly one of them visible.
// Moving the selection then only switches visibility and needs no rebuild of the list.
void RearrangingLayer::addListView(const std::string& iconPath, int index, bool flipped, bool enabled) {
    auto entry = engine::Panel::create();
    entry->setName(entryName(index));
    entry->setContentSize({kEntrySize, kEntrySize});
    entry->setCascadeColorEnabled(true);
    entry->setCascadeOpacityEnabled(true);
    // With an entry size of 210 the centre is (105, 105).
    const engine::Vec2 centre{kEntrySize / 2, kEntrySize / 2};
    // Compared with the working copy, not the game data, so returning to a spot marks the choice
    // made earlier on this screen.
    const bool chosen = index == workingChoice_[at(selectedPlace_)];
    auto addPicture = [&](const std::string& file, const char* name, bool visible) -> engine::Sprite* {
        engine::RefPtr<engine::Sprite> picture = engine::Sprite::create(file);
        if (!picture) picture = engine::Sprite::create();  // logged; the entry still works
        picture->setName(name);
        picture->setPosition(centre);
        picture->setVisible(visible);
        entry->addChild(picture);
        return picture.get();
    };
    framePictures_.push_back(addPicture(kFrameOff, kFrameName, !chosen));
    selectedFramePictures_.push_back(addPicture(kFrameOn, kSelectedFrameName, chosen));
    addPicture(iconPath, "icon", true)->setFlippedX(flipped);
    entry->setTouchEnabled(enabled);
    engine::Panel* shown = entry.get();
    buttons_.routeArea(shown, [this, shown, index] { onEntry(*shown, index); });
    listView_->pushBackCustomItem(entry);
}

// Moves the selection to this entry. Every entry is first reset to its plain frame, so the one
// chosen before need not be remembered; then this entry's two frames are swapped.
void RearrangingLayer::onEntry(engine::Widget& entry, int index) {
    workingChoice_[at(selectedPlace_)] = index;
    for (engine::Node* frame : framePictures_) frame->setVisible(true);
    for (engine::Node* frame : selectedFramePictures_) frame->setVisible(false);
    if (engine::Node* frame = entry.getChildByName(kFrameName)) frame->setVisible(false);
    if (engine::Node* frame = entry.getChildByName(kSelectedFrameName)) frame->setVisible(true);
    // Places that are not goods places change at once, without a hop.
    updatePlacementObject(ui::isGoodsPlace(selectedPlace_));
    util::playMenuButtonSE();
}

// [SECTION] The preview

void RearrangingLayer::updatePlacementObject(bool animate) {
    // Goes through all places, though a press changes only one; a place that already matches is
    // left as it is. Example: going from candidate 2 to 5, node 2 is visible but not chosen and
    // becomes outgoing, while node 5 hops in, so node 2 is hidden at once. Going from 2 to -1, no
    // node comes in and node 2 hops out. One outgoing pointer is enough because each pass leaves
    // at most one visible node per place.
    for (int place = 0; place < kPlaceNum; ++place) {
        const int chosen = workingChoice_[at(place)];
        engine::Node* outgoing = nullptr;
        bool cameIn = false;
        for (int index = 0; index < kCandidateNum; ++index) {
            engine::Node* node = previewNodes_[at(place)][at(index)];
            if (!node) continue;
            if (node->isVisible() && index != chosen) outgoing = node;
            // Visibility is tested before setVisible below, which would make a newcomer look as if
            // it had stood there already.
            if (!node->isVisible() && index == chosen && animate) {
                hopIn(*node);
                cameIn = true;
            }
            if (index == chosen) {
                // Chosen again while it was hopping out: it stays.
                if (node->getActionByTag(kHopOutTag)) settle(*node);
                node->setVisible(true);
            }
        }
        if (!outgoing) continue;
        // A newcomer takes the place immediately; the old object hops out only when nothing comes
        // in to replace it.
        if (cameIn || !animate) {
            settle(*outgoing);
            outgoing->setVisible(false);
        } else {
            hopOut(*outgoing);
        }
    }
}

// A node's hop starts from where it stands in the layout, whatever hop it
// was in the middle of.
void RearrangingLayer::settle(engine::Node& node) {
    if (node.getNumberOfRunningActions() == 0) return;
    // Stopping a hop midway leaves the node in the air, shrunk or half faded, so position, scale
    // and opacity are all put back.
    node.stopAllActions();
    // Callers pass only the node, so its home is found by comparing addresses.
    for (int place = 0; place < kPlaceNum; ++place) {
        for (int index = 0; index < kCandidateNum; ++index) {
            if (previewNodes_[at(place)][at(index)] == &node) node.setPosition(previewHomes_[at(place)][at(index)]);
        }
    }
    node.setScale(1.0f);
    node.setOpacity(255);
}

// With reduced motion an object fades in and out where it stands instead of hopping.
void RearrangingLayer::hopIn(engine::Node& node) {
    // Must come first: the jump below ends at node.getPosition(), which in mid-hop would be a
    // point in the air where the node would then stay.
    settle(node);
    if (isReducedMotion()) {
        node.setOpacity(0);
        node.runAction(engine::FadeIn::create(kHopSeconds));
        return;
    }
    node.setScale(kHopSmallScale);
    // A jump to its own position is one hop, 40 up and back down, while the scale grows from 0.9
    // to 1.
    node.runAction(engine::Spawn::create({engine::JumpTo::create(kHopSeconds, node.getPosition(), kHopHeight, 1),
                                          engine::ScaleTo::create(kHopSeconds, 1.0f)}));
}

// The node stays visible until the hop ends. An animated pass made meanwhile still finds it
// outgoing and starts its hop again; a pass without animation hides it at once.
void RearrangingLayer::hopOut(engine::Node& node) {
    settle(node);
    node.setScale(1.0f);
    engine::RefPtr<engine::Action> hop;
    if (isReducedMotion()) {
        // Hidden, it is whole again, ready to be shown as it is.
        hop = engine::Sequence::create({engine::FadeOut::create(kHopSeconds), engine::Hide::create(),
                                        engine::CallFunc::create([target = &node] { target->setOpacity(255); })});
    } else {
        // The shrinking takes the same 0.2 seconds as the jump, so Hide takes effect as the object
        // lands.
        hop = engine::Spawn::create(
            {engine::JumpTo::create(kHopSeconds, node.getPosition(), kHopHeight, 1),
             engine::Sequence::create({engine::ScaleTo::create(kHopSeconds, kHopSmallScale), engine::Hide::create()})});
    }
    node.runAction(hop)->setTag(kHopOutTag);
}

// [SECTION] OK and cancel

void RearrangingLayer::updateGameData() {
    // The call gives a reference into the game data, so the assignment changes it directly; a
    // place that was put away stores -1.
    for (int place = 0; place < kPlaceNum; ++place) getPlacementObjectIndex(place) = workingChoice_[at(place)];
}
