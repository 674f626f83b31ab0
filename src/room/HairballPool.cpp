/*
 * Hands out hairballs, sets them on their way to random floor points and counts them by state.
 * Both ways of adding one first ask for an object, then pick a landing point and a picture, and
 * return null when every object is in use. A thrown hairball turns lying only when its jump lands,
 * while an automatic one is lying from the start. Gathered objects come back through their free
 * state alone; nothing has to return them.
 */
#include "room/HairballPool.h"

#include "common/MotionSettings.h"

#include "engine/base/Random.h"
#include "engine/core/EaseOut.h"
#include "engine/core/FadeIn.h"
#include "engine/core/MoveTo.h"
#include "engine/core/RotateBy.h"
#include "engine/core/Spawn.h"
#include "model/GameData.h"

#include <algorithm>

namespace {

// With reduced motion an automatic hairball fades in where it lies.
constexpr float kAutoFadeInSeconds = 0.5f;

// The last digit of an image index: cat 4 with variant 2 makes index 42.
int randomVariant() { return engine::randomInt(1, 3); }

}  // namespace

// Sets state, visibility, opacity and scale only. A reused object keeps its old position, angle,
// value, kind and picture until the caller sets them.
Hairball* HairballPool::getHairball() {
    Hairball* hairball = nullptr;
    // Lowering the capacity below the number already made removes nothing; it only stops new
    // objects from being made.
    if (static_cast<int>(hairballs_.size()) < capacity_) {
        hairballs_.push_back(Hairball::create());
        hairball = hairballs_.back().get();
    } else {
        const auto it = std::find_if(hairballs_.begin(), hairballs_.end(),
                                     [](const auto& h) { return h->state == Hairball::kHairballStateFree; });
        if (it == hairballs_.end()) return nullptr;
        hairball = it->get();
        // Leaving the free state at once keeps the next call from handing out the same object.
        hairball->state = Hairball::kHairballStateNew;
        hairball->setVisible(true);
        hairball->setOpacity(255);  // one gathered while fading in
    }
    // A draw of 0.5 gives a scale of 1.0. The scale is set outright, not multiplied, so reuse does
    // not make it drift.
    hairball->setScale(0.95f + engine::randomFloat(0.0f, 1.0f) * (1.05f - 0.95f));
    return hairball;
}

engine::Vec2 HairballPool::getRandomPosition() const {
    // The edges are cut to whole numbers before the draw: an area from 10.6 to 50.4 draws between
    // 10 and 50.
    const int x = engine::randomInt(static_cast<int>(area_.getMinX()), static_cast<int>(area_.getMaxX()));
    const int y = engine::randomInt(static_cast<int>(area_.getMinY()), static_cast<int>(area_.getMaxY()));
    return {static_cast<float>(x), static_cast<float>(y)};
}

Hairball* HairballPool::addHairballFromTarget(engine::Vec2 from, int catNo, Hairball::Callback callback) {
    Hairball* hairball = getHairball();
    // With no object to be had, the callback is dropped without being called.
    if (!hairball) return nullptr;
    const engine::Vec2 to = getRandomPosition();
    hairball->setImageIndex(catNo * 10 + randomVariant());
    hairball->actionAddedFromTarget(from, to, std::move(callback));
    return hairball;
}

Hairball* HairballPool::addAutoHairball(const engine::Rect& screen) {
    Hairball* hairball = getHairball();
    if (!hairball) return nullptr;
    // Cat 0 is always there (the save repairs a record without it).
    const int catNo = catArrayIndexToCatNo(engine::randomInt(1, std::max(getCatUnlockNum(), 1)) - 1);
    const engine::Vec2 to = getRandomPosition();
    const float half = screen.size.width / 2.0f;
    // On a screen from 0 to 1000, a landing point at 300 is entered from -200 and one at 800 from
    // 1300, so the start lies beyond the nearer edge.
    const engine::Vec2 from = to + engine::Vec2(to.x < screen.getMidX() ? -half : half, 0.0f);
    hairball->setImageIndex(catNo * 10 + randomVariant());
    // No landing step follows here as it does after a throw, so the state is set by hand and
    // counts as lying during the whole roll.
    hairball->state = Hairball::kHairballStateLying;
    if (isReducedMotion()) {  // a whole turn ends as it began: it fades in where it will lie
        hairball->setPosition(to);
        hairball->setOpacity(0);
        hairball->runAction(engine::FadeIn::create(kAutoFadeInSeconds));
        return hairball;
    }
    hairball->setPosition(from);
    // The sign follows the direction of travel, as in the throw's last roll: positive when moving
    // right.
    const float turn = to.x > from.x ? 360.0f : -360.0f;
    auto roll = engine::Spawn::create({engine::MoveTo::create(1.0f, to), engine::RotateBy::create(1.0f, turn)});
    hairball->runAction(engine::EaseOut::create(roll, 1.5f));
    return hairball;
}

// Counts those flying in, lying and on their way to the basket.
int HairballPool::countActive() const {
    return static_cast<int>(std::count_if(hairballs_.begin(), hairballs_.end(), [](const auto& h) { return h->isActive(); }));
}

// Includes those still rolling or fading in.
int HairballPool::countLying() const {
    return static_cast<int>(std::count_if(hairballs_.begin(), hairballs_.end(), [](const auto& h) {
        return h->state == Hairball::kHairballStateLying;
    }));
}
