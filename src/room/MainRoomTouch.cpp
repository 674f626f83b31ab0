// What one finger does in the room: pressing and tapping the cat makes
// hairballs, touching and sweeping over hairballs gathers them, tapping the
// waiting dream balloon collects the dream.

#include "room/MainRoomLayer.h"

#include "room/RoomSounds.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "model/GoodsEffects.h"
#include "util/AudioManager.h"

#include <algorithm>

namespace {

// Sweeping sounds at its first step inside the floor, then every 35th.
constexpr int kSwipeSoundSteps = 34;

void playEffect(const char* path) { util::AudioManager::instance().playSE(path, false); }

}  // namespace

// [SECTION] Touch rectangles and the pressed look

engine::Rect MainRoomLayer::getDreamBalloonRect() const {
    const engine::Rect box = balloonPictureFrame_->getBoundingBox();
    return {balloonPictureFrame_->convertToWorldSpace({}), box.size};
}

engine::Rect MainRoomLayer::getCatTapRect() const {
    const CatInfo& cat = cats_.at(static_cast<std::size_t>(currentCatIndex_));
    const engine::Size size = cat.tapArea->getContentSize();
    const engine::Rect local(0.0f, 0.0f, size.width * cat.baseScale, size.height * cat.baseScale);
    const engine::Rect mapped = cat.tapArea->nodeToParentTransform().apply(local);
    return {cat.tapArea->convertToWorldSpace({}), mapped.size};
}

void MainRoomLayer::setCatPressed(bool pressed) {
    const CatInfo& cat = cats_.at(static_cast<std::size_t>(currentCatIndex_));
    cat.catRoot->setScale((pressed ? 0.98f : 1.0f) * cat.baseScale);
}

// [SECTION] Gestures

void MainRoomLayer::onDown(engine::Vec2 point, int) {
    if (getDreamBalloonRect().containsPoint(point)) {
        dreamBalloon_->setScale(0.9f);
    } else if (getCatTapRect().containsPoint(point)) {
        setCatPressed(true);
    } else {
        gatherHairballs(point);
    }
    swipeSoundCountdown_ = 0;
}

void MainRoomLayer::onTap(engine::Vec2 point, int) {
    GameData& data = getGameData();
    if (getDreamBalloonRect().containsPoint(point)) {
        if (getDreamState() == kDreamStateWait) {
            addDreamHairballs();
            requestDreamState(kDreamStateTapped);
            playEffect(roomsound::kDelusion);
        }
    } else if (getCatTapRect().containsPoint(point)) {
        cats_.at(static_cast<std::size_t>(currentCatIndex_)).animation.requestExit();
        data.gameRulesData.lastTapTime = engine::Clock::now();
        const int n = addTapHairballs(point);
        if (n == 0) ++data.tutorialHairballEmptyCount;
        int& dreamCount = data.gameRulesData.dreamTapHairballCount;
        dreamCount += n;
        if (dreamCount >= GameData::kDreamTapAppearHairballNum) {
            dreamCount = GameData::kDreamTapAppearHairballNum;
            if (n == 0) {
                dreamCount = 0;
                const float rate = getDreamTapAppearEffectRate();
                if (engine::randomFloat(0.0f, 1.0f) <= rate / 100.0f && getDreamState() == kDreamStateIdle) {
                    data.gameRulesData.isDreamTapAppear = true;
                }
            }
        }
        ++data.foregroundTapCount;
        data.recordData.tapCount = std::min(data.recordData.tapCount + 1, GameData::kTapCountMax);
        playEffect(roomsound::kCatTap);
    } else {
        gatherHairballs(point);
    }
    setCatPressed(false);
    dreamBalloon_->setScale(1.0f);
}

void MainRoomLayer::onScroll(engine::Vec2 point, int) {
    gatherHairballs(point);
    cats_.at(static_cast<std::size_t>(currentCatIndex_)).animation.requestExit();
    if (!hairballArea_.containsPoint(point)) return;
    const int countdown = swipeSoundCountdown_;
    swipeSoundCountdown_ = countdown - 1;
    if (countdown <= 0) {
        swipeSoundCountdown_ = kSwipeSoundSteps;
        playEffect(roomsound::kSwipe);
    }
}

void MainRoomLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    GestureLayer::onTouchesEnded(touches, event);
    setCatPressed(false);
    dreamBalloon_->setScale(1.0f);
}
