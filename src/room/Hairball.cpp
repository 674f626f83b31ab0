/*
 * Picks a hairball's picture and runs its three flights: a throw onto the floor from a target or a
 * dream, and the arc to the basket. Both throws share one routine and differ only in time, height
 * and easing. The state field follows the flights: a throw sets it to lying on landing, a gather
 * sets it to gathering at once and to free on arrival. Each flight ends in a callback that runs
 * after the state has changed.
 */
#include "room/Hairball.h"

#include "common/MotionSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/BezierTo.h"
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/EaseOut.h"
#include "engine/core/FadeIn.h"
#include "engine/core/Hide.h"
#include "engine/core/JumpTo.h"
#include "engine/core/MoveTo.h"
#include "engine/core/RotateBy.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>

namespace {

const char* const kFallbackFrame = "kedama_rare_1.png";

std::string frameNameFor(int imageIndex) {
    char name[32];
    // Index 332 gives "kedama_rare_2.png" and 52 gives "kedama05_2.png". The rare range must be
    // tested first, or 332 would be read as variant 2 of cat 33.
    if (imageIndex >= Hairball::kRareImageIndexBase && imageIndex < Hairball::kRareImageIndexBase + 10) {
        std::snprintf(name, sizeof name, "kedama_rare_%d.png", imageIndex % 10);
    } else {
        std::snprintf(name, sizeof name, "kedama%02d_%d.png", imageIndex / 10, imageIndex % 10);
    }
    return name;
}

}  // namespace

engine::RefPtr<Hairball> Hairball::create() { return engine::createWithInit<Hairball>(); }

void Hairball::setImageIndex(int imageIndex) {
    imageIndex_ = imageIndex;
    const std::string name = frameNameFor(imageIndex);
    if (engine::SpriteFrameCache::instance().getSpriteFrameByName(name)) {
        setSpriteFrame(name);
        return;
    }
    engine::logWarning("Hairball: no frame \"" + name + "\" for image index " + std::to_string(imageIndex) +
                       ", showing " + kFallbackFrame);
    setSpriteFrame(kFallbackFrame);
}

Hairball::Pose Hairball::pose() const {
    return {getPosition(), getAnchorPoint(), getRotation(), getScaleX(), getScaleY(), getContentSize(),
            isIgnoreAnchorPointForPosition()};
}

const engine::Rect& Hairball::getGatherBox() const {
    // The kept pose is empty until the first call and so equals no pose, which forces the first
    // calculation. Anything else that comes to affect the bounding box must join the pose, or a
    // stale box is returned.
    const Pose now = pose();
    if (gatherBox_.pose == now) return gatherBox_.box;
    engine::Rect box = getBoundingBox();
    // Only the size grows, not the origin: a box of 40 by 30 at (100, 50) becomes 120 by 90, still
    // starting at (100, 50).
    box.size.width *= 3.0f;
    box.size.height *= 3.0f;
    gatherBox_ = {now, box};
    return gatherBox_.box;
}

void Hairball::actionAddedFromTarget(engine::Vec2 from, engine::Vec2 to, Callback callback) {
    actionAdded(from, to, 1.0f, 256.0f, 0.0f, std::move(callback));
}

void Hairball::actionAddedFromDream(engine::Vec2 from, engine::Vec2 to, Callback callback) {
    actionAdded(from, to, 2.0f, 512.0f, 1.4f, std::move(callback));
}

// With reduced motion the hairball shows where it comes to rest, as it will
// lie there, and fades in over the time the throw takes: it lands (lying,
// the callback) at the same moment, with no hop and no roll.
void Hairball::actionAdded(engine::Vec2 from, engine::Vec2 to, float jumpTime, float jumpHeight, float easeRate,
                           Callback callback) {
    // A target straight above or below the start (equal x) counts as leftward, so the direction is
    // never zero and the final roll always has its 24 points.
    const float dir = to.x > from.x ? 1.0f : -1.0f;
    constexpr float kRollSeconds = 0.25f;
    const float rollTurn = 90.0f * dir;
    // Both branches below end in this one step. The state changes before the callback, so the
    // callback already sees a lying hairball.
    auto land = engine::CallFunc::create([this, callback = std::move(callback)] {
        state = kHairballStateLying;
        if (callback) callback(this);
    });
    if (isReducedMotion()) {
        setPosition(to);
        // The turn is added to the present angle, as the roll would do, so a reused hairball ends
        // at the same angle either way.
        setRotation(getRotation() + rollTurn);
        setOpacity(0);
        runAction(engine::Sequence::create({engine::FadeIn::create(jumpTime), land}));
        return;
    }
    setPosition(from);
    // Thrown from x 100 to x 300, it jumps to 276, is marked lying there and then rolls 24 points
    // to 300 in a quarter of a second.
    engine::RefPtr<engine::ActionInterval> jump =
        engine::JumpTo::create(jumpTime, {to.x - 24.0f * dir, to.y}, jumpHeight, 1);
    if (easeRate > 0.0f) jump = engine::EaseOut::create(jump, easeRate);
    auto roll = engine::Spawn::create(
        {engine::MoveTo::create(kRollSeconds, to), engine::RotateBy::create(kRollSeconds, rollTurn)});
    runAction(engine::Sequence::create({jump, land, roll}));
}

void Hairball::actionGater(engine::Vec2 target, Callback callback) {
    state = kHairballStateGathering;
    // A lying hairball may still be rolling or fading in. Without this stop, that action would go
    // on changing its position or opacity during the flight.
    stopAllActions();
    const float r1 = engine::randomFloat(0.0f, 1.0f);
    const float r2 = engine::randomFloat(0.0f, 1.0f);
    const float r3 = engine::randomFloat(0.0f, 1.0f);
    // The offset lies between 64 points left and straight up, and 600 to 800 points high: two
    // draws of 0.5 give (-32, 700). With the delay of up to 0.1 seconds below, hairballs gathered
    // together spread out.
    const engine::Vec2 shift(r2 * 64.0f - 64.0f, r3 * 200.0f + 600.0f);
    const engine::Vec2 here = getPosition();
    // The hairball is free before the callback runs, so the callback no longer finds it among the
    // active ones, and a pool asked for a hairball from there may hand out this same one.
    auto arrive = engine::CallFunc::create([this, callback = std::move(callback)] {
        state = kHairballStateFree;
        if (callback) callback(this);
    });
    runAction(engine::Sequence::create({engine::DelayTime::create(r1 * 0.1f),
                                        engine::BezierTo::create(0.9f, {here, here + shift, target}),
                                        engine::Hide::create(), arrive}));
}
