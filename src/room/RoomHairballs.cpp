/*
 * Makes hairballs from timers, time away, cat taps, grooming and dreams, and turns gathered ones
 * into recorded points. A source first settles how many may come, refreshes the value of one in
 * the shared rules, then takes hairballs from the pool and hangs them under the room root, at once
 * or as a timed batch. Thrown ones fly above the room and sort by height once landed; rolled-in
 * ones sort by height from the start. Gathering starts an action whose callback books the value
 * and tells the room. init must run before anything else here, as the rules, nodes and floor area
 * come from it.
 */
#include "room/RoomHairballs.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/GameData.h"
#include "model/GoodsEffects.h"
#include "model/HairballValues.h"
#include "model/PlayRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

// Each timer has its own key on the shared timer node, so that stopGrooming can end one batch and
// leave the others running.
const char* const kAutoTimerKey = "RoomHairballs.auto";
const char* const kAutoOneTimerKey = "RoomHairballs.autoOne";
const char* const kResumeOneTimerKey = "RoomHairballs.resumeOne";
const char* const kGroomingOneTimerKey = "RoomHairballs.groomingOne";

// A batch of `count` hairballs, one every `interval`: the first at once.
void scheduleBatch(engine::Node& timers, std::function<void()> one, int count, float interval, const char* key) {
    // The timer takes the repeats after the first call: a count of 3 gives 2 repeats. The count
    // must be at least 1, since 0 would wrap to a huge unsigned number; the callers return before
    // that.
    timers.schedule([one = std::move(one)](float) { one(); }, interval, static_cast<unsigned>(count - 1), 0.0f, key);
}

// Shuffled apart from the game's shared generator, so that which hairballs
// are swept away does not change the game's other draws.
std::mt19937& autoGatherEngine() {
    static std::mt19937 engine{std::random_device{"default"}()};
    return engine;
}

}  // namespace

// Lower on the floor means nearer, so drawn later: the bottom edge gives 120, the middle 70 and
// the top edge 20. A flat area returns 120 instead of dividing by zero. Points outside the area
// are not clamped and go past these ends.
int RoomHairballs::calcZOrder(const engine::Rect& area, engine::Vec2 point) {
    const float minY = area.getMinY();
    const float maxY = area.getMaxY();
    if (maxY <= minY) return 120;
    return static_cast<int>((point.y - minY) / (maxY - minY) * -100.0f + 120.0f);
}

void RoomHairballs::init(GameRules* rules, Nodes nodes, const engine::Rect& area, ArrivalFunc onArrival) {
    rules_ = rules;
    nodes_ = nodes;
    onArrival_ = std::move(onArrival);
    pool_.setCapacity(kCapacity);
    pool_.reserve(kCapacity);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(RoomHairballs::kAtlas);
    pool_.setArea(area);
}

// [SECTION] Values

void RoomHairballs::updateAutoHairballValue() {
    rules_->autoHairballValue = currentAutoHairballValue();
    getGameData().recordData.autoPointPerOne = rules_->autoHairballValue;
}

void RoomHairballs::updateTapHairballValue() {
    rules_->tapHairballValue = currentTapHairballValue();
    getGameData().recordData.tapPointPerOne = rules_->tapHairballValue;
}

// Derived from the automatic value held in the rules, so updateAutoHairballValue has to run first,
// as addDreamHairballs does.
void RoomHairballs::updateDreamHairballValue() {
    rules_->dreamHairballValue =
        calcEffectedValue(rules_->autoHairballValue, GameData::GoodsData::kEffectDreamProduction, false);
}

// [SECTION] How many

int RoomHairballs::checkAddHairballNum(int wanted, bool autoGather) {
    if (!autoGather) {
        // Callers with autoGather may push the active count past the maximum; the clamp then makes
        // the free places 0, not negative.
        const int free =
            std::clamp(GameData::kActiveHairballMax - pool_.countActive(), 0, GameData::kActiveHairballMax);
        return free < 1 ? 0 : std::min(wanted, free);
    }
    const int lying = pool_.countLying();
    if (lying >= GameData::kAutoGatherHairballThreshold) {
        // One flag per lying hairball, a fixed number of them true, then shuffled: this picks a
        // random set of exact size without drawing any hairball twice.
        std::vector<bool> flags(static_cast<std::size_t>(lying), false);
        std::fill_n(flags.begin(), std::min(GameData::kAutoGatherHairballNum, lying), true);
        std::shuffle(flags.begin(), flags.end(), autoGatherEngine());
        std::size_t k = 0;
        // A copy: gathering does not change the list, but the callbacks may.
        const auto hairballs = pool_.getHairballs();
        for (const auto& hairball : hairballs) {
            if (hairball->state != Hairball::kHairballStateLying) continue;
            // k moves on only for lying hairballs, so that flags and hairballs stay paired.
            if (flags[k++]) gather(hairball.get());
        }
    }
    return wanted;
}

// [SECTION] Automatic and away production

void RoomHairballs::startAutomaticProduction() {
    lastAutoHairballTime_ = engine::Clock::now();
    // The last interval is the delay before the first call, so production starts one full interval
    // from now.
    nodes_.timers->schedule([this](float) { scheduleAutoHairball(); }, GameData::kAutoHairballInterval,
                            engine::kRepeatForever, GameData::kAutoHairballInterval, kAutoTimerKey);
}

void RoomHairballs::scheduleAutoHairball() {
    // Stamped before the check, so the countdown in getDescription restarts even when a full floor
    // yields nothing.
    lastAutoHairballTime_ = engine::Clock::now();
    const int n = checkAddHairballNum(GameData::kAutoHairballNum, false);
    if (n < 1) return;
    updateAutoHairballValue();
    // The number is settled for the whole batch here, while each hairball reads its value from the
    // rules when its turn comes.
    scheduleBatch(*nodes_.timers, [this] { scheduleAutoHairballOne(); }, n, GameData::kAutoHairballOneInterval,
                  kAutoOneTimerKey);
}

void RoomHairballs::scheduleAutoHairballOne() {
    addRolledInHairball(rules_->autoHairballValue, Hairball::kHairballKindAuto);
}

engine::Rect RoomHairballs::screenInRoot() const {
    const engine::Size win = engine::Director::instance().getWinSize();
    const engine::Vec2 a = nodes_.root->convertToNodeSpace({0.0f, 0.0f});
    const engine::Vec2 b = nodes_.root->convertToNodeSpace({win.width, win.height});
    // Minimum and absolute difference keep the size from going negative even if the root's
    // transform flips an axis.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RoomHairballs::addRolledInHairball(const InfInt& value, int kind) {
    Hairball* hairball = pool_.addAutoHairball(screenInRoot());
    // When the pool has none to give, this hairball is skipped and the rest of the batch goes on.
    if (!hairball) return;
    hairball->value = value;
    hairball->kind = kind;
    addToRoot(hairball, calcZOrder(pool_.getArea(), hairball->getPosition()));
}

void RoomHairballs::resumeHairballs() {
    // Clamped before the conversion: however far the clock lies from the
    // saved time, the periods away fit an int.
    rules_->awayReport.reset();  // of an earlier return, if the main UI never took it
    const double secondsAway = engine::Clock::now() - getGameData().lastBackgroundTime;
    const double away = secondsAway / GameData::kAutoHairballInterval;
    // A clock set back gives a negative time and so 0 periods; a result that is not finite also
    // counts as 0, as converting it to int would be undefined.
    const int periods = std::isfinite(away) ? static_cast<int>(std::clamp(away, 0.0, double{GameData::kResumeMaxAddCount}))
                                            : 0;
    const float room = static_cast<float>(GameData::kActiveHairballMax - pool_.countActive());
    // Limited by the free places, then truncated: 3 periods at a rate of 0.5 would give 1.5, hence
    // 1 hairball.
    const int n = static_cast<int>(
        std::clamp(static_cast<float>(periods) * GameData::kResumeAddNumPerCount, 0.0f, std::max(room, 0.0f)));
    if (n < 1) return;
    // Must come before the report below, which multiplies the value of one hairball by n.
    updateAutoHairballValue();
    scheduleBatch(*nodes_.timers, [this] { scheduleResumeHairballOne(); }, n, GameData::kAutoHairballOneInterval,
                  kResumeOneTimerKey);
    rules_->awayReport = GameRules::AwayReport{secondsAway, n, resumeHairballValue() * n};
}

// The rate is turned into whole tenths because the value is a big integer. Multiplying before
// dividing keeps precision: at a rate of 0.5, a value of 7 gives 35 / 10, which is 3.
InfInt RoomHairballs::resumeHairballValue() const {
    const int rate = static_cast<int>(GameData::kResumeHairballRate * 10.0f);
    return rules_->autoHairballValue * rate / 10;
}

void RoomHairballs::scheduleResumeHairballOne() {
    addRolledInHairball(resumeHairballValue(), Hairball::kHairballKindResume);
}

// [SECTION] Taps, grooming and dreams

int RoomHairballs::addTapHairballs(engine::Vec2 tapPoint) {
    updateTapHairballValue();
    GameData::GameRulesData& data = getGameData().gameRulesData;
    int wanted = 0;
    // A boost always asks for the most per tap and leaves the stock untouched.
    if (data.isBoost) {
        wanted = GameData::kTapHairballOnceMaxNum;
    } else if (data.tapHairballNum >= 1) {
        const int stock = data.tapHairballNum;
        // Grows in a straight line from 1 for an empty stock to one below the per-tap maximum for
        // a full one. With a maximum of 5 and half the stock left, f is 3 * 0.5 + 1 = 2.5, m is 3,
        // and the tap asks for 3 or 4. The stock caps the draw, so a last single hairball gives 1.
        const float f = static_cast<float>(GameData::kTapHairballOnceMaxNum - 2) *
                            (static_cast<float>(stock) / static_cast<float>(GameData::kTapHairballMax)) +
                        1.0f;
        const int m = static_cast<int>(std::round(f));
        wanted = std::min(engine::randomInt(m, m + 1), stock);
        data.tapHairballNum = std::max(stock - wanted, 0);
    }
    // Called even when nothing is wanted, so a tap with an empty stock can still sweep up a
    // crowded floor.
    const int n = checkAddHairballNum(wanted, true);
    for (int i = 0; i < n; ++i) addThrownHairball(tapPoint, Hairball::kHairballKindTap);
    return n;
}

void RoomHairballs::addThrownHairball(engine::Vec2 from, int kind) {
    Hairball* hairball = pool_.addHairballFromTarget(from, getCurrentCatNo(), [this](Hairball* h) { landed(h); });
    if (!hairball) return;
    // Grooming shares the tap value, which is why startGroomingHairballs refreshes it; only the
    // kind tells the two apart later.
    hairball->value = rules_->tapHairballValue;
    hairball->kind = kind;
    addToRoot(hairball, kZOrderFlying);
}

void RoomHairballs::startGroomingHairballs(engine::Vec2 point, float interval) {
    // Kept in a member because the batch throws its hairballs later, one timer call at a time.
    groomingPoint_ = point;
    const int n = checkAddHairballNum(
        engine::randomInt(GameData::kGroomingHairballNumMin, GameData::kGroomingHairballNumMax), false);
    if (n < 1) return;
    updateTapHairballValue();
    scheduleBatch(*nodes_.timers, [this] { scheduleGroomingHairballOne(); }, n, interval, kGroomingOneTimerKey);
}

void RoomHairballs::scheduleGroomingHairballOne() {
    addThrownHairball(groomingPoint_, Hairball::kHairballKindGrooming);
}

// Drops the hairballs of the batch not yet thrown; those already in the air are left alone.
void RoomHairballs::stopGrooming() { nodes_.timers->unschedule(kGroomingOneTimerKey); }

void RoomHairballs::addDreamHairballs(engine::Vec2 centre) {
    updateAutoHairballValue();
    updateDreamHairballValue();
    const int n = checkAddHairballNum(getGameData().gameRulesData.dreamHairballNum, true);
    const double cx = centre.x;
    const double cy = centre.y;
    for (int i = 0; i < n; ++i) {
        // Spreads the starts evenly on a circle of radius 48. With n = 4 the angles are 0, 90, 180
        // and 270 degrees, so the first starts at (cx + 48, cy) and the second at (cx, cy + 48).
        const double angle = 2.0 * std::numbers::pi * i / n;
        const engine::Vec2 start(static_cast<float>(cx + 48.0 * std::cos(angle)),
                                 static_cast<float>(cy + 48.0 * std::sin(angle)));
        Hairball* hairball = pool_.getHairball();
        // A missing hairball leaves a gap in the ring; the others keep their angles.
        if (!hairball) continue;
        const engine::Vec2 to = pool_.getRandomPosition();
        hairball->setImageIndex(Hairball::kRareImageIndexBase + engine::randomInt(1, 3));
        hairball->actionAddedFromDream(start, to, [this](Hairball* h) { landed(h); });
        hairball->value = rules_->dreamHairballValue;
        hairball->kind = Hairball::kHairballKindDream;
        addToRoot(hairball, kZOrderFlying);
    }
}

void RoomHairballs::addToRoot(Hairball* hairball, int zOrder) {
    // A hairball from the pool may still hang in the tree from earlier use and must not be added
    // twice, but its order is set anew each time.
    if (!hairball->getParent()) nodes_.root->addChild(engine::retained(hairball));
    hairball->setLocalZOrder(zOrder);
}

// On the floor, a hairball sorts by its height like everything else there.
void RoomHairballs::landed(Hairball* hairball) const {
    // Replaces the flying order, which would otherwise keep the hairball above everything on the
    // floor.
    hairball->setLocalZOrder(calcZOrder(pool_.getArea(), hairball->getPosition()));
}

// [SECTION] Gathering

// Called on every move of a sweeping finger: the pool is read in place (by
// index, although gathering only starts actions and never adds to it).
void RoomHairballs::gatherHairballs(engine::Vec2 point) {
    const auto& hairballs = pool_.getHairballs();
    for (std::size_t i = 0; i < hairballs.size(); ++i) {
        Hairball* hairball = hairballs[i].get();
        // Only lying hairballs react, so one still in flight is passed over. All whose box holds
        // the point are gathered, not just the front one.
        if (hairball->state == Hairball::kHairballStateLying && hairball->getGatherBox().containsPoint(point)) {
            gather(hairball);
        }
    }
}

void RoomHairballs::gather(Hairball* hairball) {
    // Nothing is booked here; the points are recorded in the callback.
    hairball->actionGater(nodes_.gatherTarget, [this](Hairball* h) { onGatherHairball(h); });
}

void RoomHairballs::onGatherHairball(Hairball* hairball) {
    // Only the tap kind is flagged as such, so grooming hairballs do not count as tapped although
    // they carry the same value.
    recordGatheredHairball(hairball->value, hairball->kind == Hairball::kHairballKindTap);
    // A flag rather than a sound call, so several hairballs arriving together leave a single
    // request.
    rules_->isGatherSoundRequest = true;
    if (onArrival_) onArrival_(Arrival{pool_.countActive() == 0});
}

// [SECTION] Keeping hairballs across a restart

void RoomHairballs::saveHairballs() {
    GameData& data = getGameData();
    int written = 0;
    for (const auto& hairball : pool_.getHairballs()) {
        // Records are packed from slot 0 without gaps, and active hairballs beyond the last slot
        // are not kept.
        if (!hairball->isActive() || written >= GameData::kHairballSlotNum) continue;
        GameData::HairballData& record = getHairballData(written++);
        record.kind = hairball->kind;
        record.production = hairball->value;
        record.imageIndex = hairball->getImageIndex();
    }
    // Slots past this number may hold older records, so loading has to go by it.
    data.hairballNum = written;
}

void RoomHairballs::loadHairballs() {
    // The saved number is clamped to the slots that exist, so a bad one cannot lead to reading
    // past them.
    const int count = std::clamp(getGameData().hairballNum, 0, GameData::kHairballSlotNum);
    for (int i = 0; i < count; ++i) {
        Hairball* hairball = pool_.getHairball();
        if (!hairball) continue;
        const GameData::HairballData& record = getHairballData(i);
        // The position is not part of the record, so each hairball gets a new random place.
        hairball->setPosition(pool_.getRandomPosition());
        hairball->setImageIndex(record.imageIndex);
        // Set to lying directly, without any flight, so it can be gathered at once and needs its
        // floor order right away.
        hairball->state = Hairball::kHairballStateLying;
        hairball->value = record.production;
        hairball->kind = record.kind;
        addToRoot(hairball, calcZOrder(pool_.getArea(), hairball->getPosition()));
    }
}

std::string RoomHairballs::getDescription() const {
    const double interval = GameData::kAutoHairballInterval;
    // The clamp keeps the shown time between 0 and one interval, also before production has
    // started or after the clock was changed.
    const double untilNext = std::clamp(interval - (engine::Clock::now() - lastAutoHairballTime_), 0.0, interval);
    char text[128];
    std::snprintf(text, sizeof text, "hairballs: %3d / %3d / %3d\nautoHairball: %2d, %.2f s", pool_.countLying(),
                  pool_.countActive(), static_cast<int>(pool_.getHairballs().size()), GameData::kAutoHairballNum,
                  untilNext);
    return text;
}
