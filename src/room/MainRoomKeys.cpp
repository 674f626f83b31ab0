// What the keys that stand in for a finger do in the room: tapping the cat
// (once, or held at a finger's pace) and sweeping the whole floor in one
// stroke. Each goes through what the finger's gesture does, so the rules
// are the same.

#include "room/MainRoomLayer.h"

#include "engine/base/Clock.h"

void MainRoomLayer::tapCatByKey() {
    const engine::Rect cat = getCatTapRect();
    tapCat({cat.getMidX(), cat.getMidY()});
}

void MainRoomLayer::holdCatByKey(bool held) {
    if (held == heldKeyTaps_.isHeld()) return;
    if (held) {
        heldKeyTaps_.hold(engine::Clock::now());
    } else {
        heldKeyTaps_.release();
    }
    setCatPressed(held);
    updateKeys();
}

bool MainRoomLayer::sweepByKey() {
    if (!keySweep_.start(hairballArea_, engine::Clock::now())) return false;
    swipeSoundCountdown_ = 0;  // a new stroke, as a finger coming down
    updateKeys();
    return true;
}

void MainRoomLayer::stopKeys() {
    holdCatByKey(false);
    keySweep_ = {};
}

void MainRoomLayer::updateKeys() {
    const double now = engine::Clock::now();
    if (heldKeyTaps_.takeDueTap(now)) tapCatByKey();
    if (!keySweep_.isSweeping()) return;
    for (const engine::Vec2 point : keySweep_.takeDuePoints(now)) sweepOver(point);
}
