// What one finger does in the room: pressing and tapping the cat makes
// hairballs, touching and sweeping over hairballs gathers them, tapping the
// waiting dream balloon collects the dream.

#include "room/MainRoomLayer.h"

#include "room/RoomSounds.h"

#include "model/PlayRecords.h"
#include "util/AudioManager.h"

namespace {

// Sweeping sounds at its first step inside the floor, then every 35th.
constexpr int kSwipeSoundSteps = 34;

void playEffect(const char* path) { util::AudioManager::instance().playSE(path, false); }

}  // namespace

// [SECTION] Touch rectangles and the pressed look

engine::Rect MainRoomLayer::getDreamBalloonRect() const {
    // Without the balloon's frame the rectangle is empty and lies at the origin. Otherwise the
    // corner is taken in world space, and the size from the bounding box.
    if (!balloonPictureFrame_) return {};
    const engine::Rect box = balloonPictureFrame_->getBoundingBox();
    return {balloonPictureFrame_->convertToWorldSpace({}), box.size};
}

// Only a balloon on screen takes touches: hidden, it would still cover part
// of the floor.
bool MainRoomLayer::isOnShownDreamBalloon(engine::Vec2 point) const {
    return dreamBalloon_ && dreamBalloon_->isVisible() && getDreamBalloonRect().containsPoint(point);
}

// The scale is set outright, not multiplied, so repeating a press or a release changes nothing.
void MainRoomLayer::setDreamBalloonPressed(bool pressed) {
    if (dreamBalloon_) dreamBalloon_->setScale(pressed ? 0.9f : 1.0f);
}

engine::Rect MainRoomLayer::getCatTapRect() const {
    const CatInfo& cat = currentCat();
    const engine::Size size = cat.tapArea->getContentSize();
    // nodeToParentTransform covers only the step from the tap area to its parent, so the cat's
    // base scale is multiplied in here. The pressed scale is left out: pressing does not change
    // the size.
    const engine::Rect local(0.0f, 0.0f, size.width * cat.baseScale, size.height * cat.baseScale);
    const engine::Rect mapped = cat.tapArea->nodeToParentTransform().apply(local);
    return {cat.tapArea->convertToWorldSpace({}), mapped.size};
}

void MainRoomLayer::setCatPressed(bool pressed) {
    const CatInfo& cat = currentCat();
    cat.catRoot->setScale((pressed ? 0.98f : 1.0f) * cat.baseScale);
}

engine::Vec2 MainRoomLayer::toRoomRoot(engine::Vec2 point) const { return roomRoot_->convertToNodeSpace(point); }

// [SECTION] Gestures

void MainRoomLayer::onDown(engine::Vec2 point, int) {
    // The balloon is tested first, then the cat, then the floor, the same order as in onTap, so
    // that press and tap agree on what lies under the finger.
    if (isOnShownDreamBalloon(point)) {
        setDreamBalloonPressed(true);
    } else if (getCatTapRect().containsPoint(point)) {
        setCatPressed(true);
    } else {
        hairballs_.gatherHairballs(toRoomRoot(point));
    }
    swipeSoundCountdown_ = 0;
}

void MainRoomLayer::onTap(engine::Vec2 point, int) {
    const engine::Rect balloon = getDreamBalloonRect();
    if (isOnShownDreamBalloon(point)) {
        // In any other dream state the tap ends here and reaches neither the cat nor the hairballs
        // behind the balloon.
        if (getDreamState() == kDreamStateWait) {
            // The hairballs start around the middle of the balloon, wherever on it the finger was.
            hairballs_.addDreamHairballs(toRoomRoot({balloon.getMidX(), balloon.getMidY()}));
            requestDreamState(kDreamStateTapped);
            playEffect(roomsound::kDelusion);
        }
    } else if (getCatTapRect().containsPoint(point)) {
        tapCat(point);
    } else {
        hairballs_.gatherHairballs(toRoomRoot(point));
    }
    // Both are released whatever was tapped, since the press may have begun on the other one.
    setCatPressed(false);
    setDreamBalloonPressed(false);
}

void MainRoomLayer::tapCat(engine::Vec2 point) {
    currentCat().animation.requestExit();
    const int n = hairballs_.addTapHairballs(toRoomRoot(point));
    // Recorded even when the tap made no hairballs (n is 0), together with whether the dream was
    // idle.
    recordCatTap(n, getDreamState() == kDreamStateIdle);
    playEffect(roomsound::kCatTap);
}

void MainRoomLayer::onScroll(engine::Vec2 point, int) { sweepOver(toRoomRoot(point)); }

void MainRoomLayer::sweepOver(engine::Vec2 local) {
    hairballs_.gatherHairballs(local);
    currentCat().animation.requestExit();
    // Steps off the floor neither sound nor count down, but they have already gathered and asked
    // the cat to exit.
    if (!hairballArea_.containsPoint(local)) return;
    const int countdown = swipeSoundCountdown_;
    swipeSoundCountdown_ = countdown - 1;
    // After onDown the countdown is 0, so step 1 sounds and sets it to 34. Steps 2 to 35 use that
    // up and step 36 sounds again.
    if (countdown <= 0) {
        swipeSoundCountdown_ = kSwipeSoundSteps;
        playEffect(roomsound::kSwipe);
    }
}

void MainRoomLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    GestureLayer::onTouchesEnded(touches, event);
    // A touch that ends without a tap, such as a sweep begun on the cat, must lose the pressed
    // look too.
    setCatPressed(false);
    setDreamBalloonPressed(false);
}
