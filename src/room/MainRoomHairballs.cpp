// The room's hairballs: the values they carry, the five ways they are made,
// gathering them into the balance, and keeping them across a restart.

#include "room/MainRoomLayer.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/ScaleBy.h"
#include "engine/core/Sequence.h"
#include "model/GoodsEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Each kind of batch has its own key, so stopGrooming() can end the grooming batch and leave the
// others running.
const char* const kAutoHairballOneTimerKey = "MainRoomLayer.autoHairballOne";
const char* const kResumeHairballOneTimerKey = "MainRoomLayer.resumeHairballOne";
const char* const kGroomingTimerKey = "MainRoomLayer.groomingHairball";

enum class PointKind { Auto, Tap };

InfInt sumOfUnlockedCats(PointKind kind) {
    InfInt sum = 0;
    for (int cat = 0; cat < GameData::kCatNum; ++cat) {
        const GameData::CatData& data = getCatData(cat);
        if (data.isUnlock) sum = sum + (kind == PointKind::Auto ? data.autoPoint : data.tapPoint);
    }
    return sum;
}

// Stops at the maximum: maximum - 2 plus 5 gives the maximum. Returned by value, because std::min
// yields a reference that may be to the temporary a + b.
InfInt cappedSum(const InfInt& a, const InfInt& b) { return std::min(a + b, GameData::kProductionCountMax); }

// The batches of one hairball every 0.05 s: n runs in all.
void scheduleBatch(engine::Node& node, std::function<void()> one, int count, float interval, const char* key) {
    // The engine takes the repeats after the first run, so a count of 5 passes 4. The count must
    // be at least 1, as 0 - 1 would become a huge unsigned number; the callers return before that.
    node.schedule([one = std::move(one)](float) { one(); }, interval, static_cast<unsigned>(count - 1), 0.0f, key);
}

// Shuffled apart from the game's shared generator, so that which hairballs
// are swept away does not change the game's other draws.
std::mt19937& autoGatherEngine() {
    static std::mt19937 engine{std::random_device{"default"}()};
    return engine;
}

}  // namespace

// [SECTION] Values

void MainRoomLayer::updateAutoHairballValue() {
    const bool boosting = getGameData().gameRulesData.isBoost;
    rules_->autoHairballValue = calcEffectedValue(sumOfUnlockedCats(PointKind::Auto),
                                                  GameData::GoodsData::kEffectAutoProduction, boosting);
    getGameData().recordData.autoPointPerOne = rules_->autoHairballValue;
}

void MainRoomLayer::updateTapHairballValue() {
    const bool boosting = getGameData().gameRulesData.isBoost;
    rules_->tapHairballValue = calcEffectedValue(sumOfUnlockedCats(PointKind::Tap),
                                                 GameData::GoodsData::kEffectTapProduction, boosting);
    getGameData().recordData.tapPointPerOne = rules_->tapHairballValue;
}

// Builds on the stored automatic value, so updateAutoHairballValue() must run first. That value
// was already worked out with the boost flag, hence the false here: the boost is not to count
// twice.
void MainRoomLayer::updateDreamHairballValue() {
    rules_->dreamHairballValue =
        calcEffectedValue(rules_->autoHairballValue, GameData::GoodsData::kEffectDreamProduction, false);
}

// [SECTION] How many

int MainRoomLayer::checkAddHairballNum(int wanted, bool autoGather) {
    // Two ways to deal with a full room. Without autoGather the wish is cut to the places left: 10
    // wanted with 3 free gives 3. With it the wish is granted in full, and a crowded floor is
    // thinned by sending some lying hairballs to the basket.
    if (!autoGather) {
        const int free = std::clamp(GameData::kActiveHairballMax - hairballPool_.countActive(), 0,
                                    GameData::kActiveHairballMax);
        return free < 1 ? 0 : std::min(wanted, free);
    }
    const int lying = hairballPool_.countLying();
    if (lying >= GameData::kAutoGatherHairballThreshold) {
        // One flag for each lying hairball. With 5 lying and 2 to sweep, two flags are set and
        // shuffled, so exactly two go, picked at random.
        std::vector<bool> flags(static_cast<std::size_t>(lying), false);
        std::fill_n(flags.begin(), std::min(GameData::kAutoGatherHairballNum, lying), true);
        std::shuffle(flags.begin(), flags.end(), autoGatherEngine());
        std::size_t k = 0;
        // A copy: gathering does not change the list, but the callbacks may.
        const auto hairballs = hairballPool_.getHairballs();
        for (const auto& hairball : hairballs) {
            if (hairball->state != Hairball::kHairballStateLying) continue;
            // k moves on only for lying hairballs, since the others were skipped above; that keeps
            // it in step with the flags and within their number.
            if (flags[k++]) gather(hairball.get());
        }
    }
    return wanted;
}

// [SECTION] Automatic and away production

void MainRoomLayer::scheduleAutoHairball(float) {
    lastAutoHairballTime_ = engine::Clock::now();
    const int n = checkAddHairballNum(GameData::kAutoHairballNum, false);
    if (n < 1) return;
    updateAutoHairballValue();
    scheduleBatch(*this, [this] { scheduleAutoHairballOne(); }, n, GameData::kAutoHairballOneInterval,
                  kAutoHairballOneTimerKey);
}

// Runs once for each hairball of the batch. The pool may have filled up since the batch was
// counted, so getting none is normal and just skips this run.
void MainRoomLayer::scheduleAutoHairballOne() {
    Hairball* hairball = hairballPool_.addAutoHairball();
    if (!hairball) return;
    hairball->value = rules_->autoHairballValue;
    hairball->kind = Hairball::kHairballKindAuto;
    addToRoomRoot(hairball, calcZOrder(hairball->getPosition()));
}

void MainRoomLayer::resumeHairballs() {
    // Time away is turned into whole periods: if the interval were 10 s, 35 s would give 3, and at
    // 1.5 hairballs a period 4.5 is cut to 4. A clock set back gives a negative time, which counts
    // as no period.
    const float elapsed = static_cast<float>(engine::Clock::now() - getGameData().lastBackgroundTime);
    const int periods = std::clamp(static_cast<int>(elapsed / GameData::kAutoHairballInterval), 0,
                                   static_cast<int>(GameData::kResumeMaxAddCount));
    const float room = static_cast<float>(GameData::kActiveHairballMax - hairballPool_.countActive());
    // The upper bound is kept at 0 or more, because std::clamp needs its bounds in order even when
    // the room is overfull.
    const int n = static_cast<int>(
        std::clamp(static_cast<float>(periods) * GameData::kResumeAddNumPerCount, 0.0f, std::max(room, 0.0f)));
    if (n < 1) return;
    updateAutoHairballValue();
    scheduleBatch(*this, [this] { scheduleResumeHairballOne(); }, n, GameData::kAutoHairballOneInterval,
                  kResumeHairballOneTimerKey);
}

void MainRoomLayer::scheduleResumeHairballOne() {
    Hairball* hairball = hairballPool_.addAutoHairball();
    if (!hairball) return;
    // The rate is taken in whole tenths, so that the big integer is only multiplied and divided by
    // integers. A rate of 0.5 becomes 5, and a value of 7 gives 35 / 10 = 3; dividing first would
    // give 0.
    const int rate = static_cast<int>(GameData::kResumeHairballRate * 10.0f);
    hairball->value = rules_->autoHairballValue * rate / 10;
    hairball->kind = Hairball::kHairballKindResume;
    addToRoomRoot(hairball, calcZOrder(hairball->getPosition()));
}

// [SECTION] Taps, grooming and dreams

int MainRoomLayer::addTapHairballs(engine::Vec2 tapPoint) {
    updateTapHairballValue();
    GameData::GameRulesData& data = getGameData().gameRulesData;
    int wanted = 0;
    if (data.isBoost) {
        wanted = GameData::kTapHairballOnceMaxNum;
    } else if (data.tapHairballNum >= 1) {
        const int stock = data.tapHairballNum;
        // The fuller the stock, the more hairballs a tap throws. If the most per tap were 6, half
        // a stock would give 4 * 0.5 + 1 = 3, so 3 or 4 are thrown; a full stock gives 5 or 6. A
        // boost skips this and leaves the stock alone.
        const float f = static_cast<float>(GameData::kTapHairballOnceMaxNum - 2) *
                            (static_cast<float>(stock) / static_cast<float>(GameData::kTapHairballMax)) +
                        1.0f;
        const int m = static_cast<int>(std::round(f));
        wanted = std::min(engine::randomInt(m, m + 1), stock);
        data.tapHairballNum = std::max(stock - wanted, 0);
    }
    // Asked even when nothing is wanted, so a tap without stock still sweeps a crowded floor.
    const int n = checkAddHairballNum(wanted, true);
    for (int i = 0; i < n; ++i) addThrownHairball(tapPoint, Hairball::kHairballKindTap);
    return n;
}

// Serves taps and grooming alike, and both carry the tap value, so the caller must have run
// updateTapHairballValue(). The hairball is drawn at the flying depth until the landing callback
// sorts it by its place on the floor.
void MainRoomLayer::addThrownHairball(engine::Vec2 from, int kind) {
    Hairball* hairball = hairballPool_.addHairballFromTarget(
        from, getCurrentCatNo(), [this](Hairball* h) { h->setLocalZOrder(calcZOrder(h->getPosition())); });
    if (!hairball) return;
    hairball->value = rules_->tapHairballValue;
    hairball->kind = kind;
    addToRoomRoot(hairball, kZOrderHairballFlying);
}

void MainRoomLayer::startGroomingHairballs(engine::Vec2 point, float interval) {
    // Kept in a member because the batch throws its hairballs later, after this call has returned.
    groomingPoint_ = point;
    const int n = checkAddHairballNum(
        engine::randomInt(GameData::kGroomingHairballNumMin, GameData::kGroomingHairballNumMax), false);
    if (n < 1) return;
    updateTapHairballValue();
    scheduleBatch(*this, [this] { scheduleGroomingHairballOne(); }, n, interval, kGroomingTimerKey);
}

void MainRoomLayer::scheduleGroomingHairballOne() { addThrownHairball(groomingPoint_, Hairball::kHairballKindGrooming); }

void MainRoomLayer::stopGrooming() { unschedule(kGroomingTimerKey); }

void MainRoomLayer::addDreamHairballs() {
    updateAutoHairballValue();
    updateDreamHairballValue();
    const int n = checkAddHairballNum(getGameData().gameRulesData.dreamHairballNum, true);
    const engine::Rect balloon = getDreamBalloonRect();
    const double cx = balloon.getMidX();
    const double cy = balloon.getMidY();
    for (int i = 0; i < n; ++i) {
        // Spreads the starts evenly on a circle of radius 48 around the balloon's middle: 4
        // hairballs start at 0, 90, 180 and 270 degrees. With n at 0 the loop does not run, so
        // nothing is divided by it.
        const double angle = 2.0 * std::numbers::pi * i / n;
        const engine::Vec2 start(static_cast<float>(cx + 48.0 * std::cos(angle)),
                                 static_cast<float>(cy + 48.0 * std::sin(angle)));
        Hairball* hairball = hairballPool_.getHairball();
        // A missing hairball leaves a gap in the ring; the others keep their angles.
        if (!hairball) continue;
        const engine::Vec2 to = hairballPool_.getRandomPosition();
        hairball->setImageIndex(Hairball::kRareImageIndexBase + engine::randomInt(1, 3));
        hairball->actionAddedFromDream(start, to,
                                       [this](Hairball* h) { h->setLocalZOrder(calcZOrder(h->getPosition())); });
        hairball->value = rules_->dreamHairballValue;
        hairball->kind = Hairball::kHairballKindDream;
        addToRoomRoot(hairball, kZOrderHairballFlying);
    }
}

void MainRoomLayer::addToRoomRoot(Hairball* hairball, int zOrder) {
    // A reused hairball may still hang in the room from its last use, and must not be added a
    // second time.
    if (!hairball->getParent()) roomRoot_->addChild(engine::retained(hairball));
    hairball->setLocalZOrder(zOrder);
}

// [SECTION] Gathering

void MainRoomLayer::gatherHairballs(engine::Vec2 point) {
    const auto hairballs = hairballPool_.getHairballs();
    for (const auto& hairball : hairballs) {
        if (hairball->state != Hairball::kHairballStateLying) continue;
        engine::Rect box = hairball->getBoundingBox();
        box.size.width *= 3.0f;
        box.size.height *= 3.0f;
        if (box.containsPoint(point)) gather(hairball.get());
    }
}

// Touches and the automatic sweep both come through here. The value is credited only on arrival,
// so a hairball in flight is not yet in the balance.
void MainRoomLayer::gather(Hairball* hairball) {
    hairball->actionGater(gatherTarget_, [this](Hairball* h) { onGatherHairball(h); });
}

void MainRoomLayer::onGatherHairball(Hairball* hairball) {
    GameData& data = getGameData();
    GameData::RecordData& records = data.recordData;
    data.currentHoldProduction = cappedSum(data.currentHoldProduction, hairball->value);
    records.totalProduction = cappedSum(records.totalProduction, hairball->value);
    if (records.bestHoldProduction < data.currentHoldProduction) {
        records.bestHoldProduction = std::min(data.currentHoldProduction, GameData::kProductionCountMax);
    }
    // Grooming hairballs carry the tap value but do not count as tap production.
    if (hairball->kind == Hairball::kHairballKindTap) {
        records.tapProduction = cappedSum(records.tapProduction, hairball->value);
    }
    rules_->isGatherSoundRequest = true;
    if (countBasket_->getNumberOfRunningActions() == 0) {
        auto bounce = engine::ScaleBy::create(0.03f, 1.3f);
        countBasket_->runAction(engine::Sequence::create({bounce, bounce->reverse()}));
    }
    // The hairball is already free when its callback runs, so the last one to arrive finds a count
    // of 0 and starts the cleaning effect.
    if (hairballPool_.countActive() == 0) startFloorEffectCleaning();
}

// [SECTION] Keeping hairballs across a restart

void MainRoomLayer::saveHairballs() {
    GameData& data = getGameData();
    int written = 0;
    for (const auto& hairball : hairballPool_.getHairballs()) {
        // Free hairballs are already in the balance, so saving them would pay them twice. Those
        // still flying to the basket are saved, as their value is not yet credited. Records are
        // filled without gaps from 0.
        if (!hairball->isActive() || written >= GameData::kHairballSlotNum) continue;
        GameData::HairballData& record = getHairballData(written++);
        record.kind = hairball->kind;
        record.production = hairball->value;
        record.imageIndex = hairball->getImageIndex();
    }
    data.hairballNum = written;
}

void MainRoomLayer::loadHairballs() {
    const int count = std::clamp(getGameData().hairballNum, 0, GameData::kHairballSlotNum);
    for (int i = 0; i < count; ++i) {
        Hairball* hairball = hairballPool_.getHairball();
        if (!hairball) continue;
        const GameData::HairballData& record = getHairballData(i);
        // Places are not saved, so each hairball gets a new one and lies there at once, whatever
        // it was doing when saved.
        hairball->setPosition(hairballPool_.getRandomPosition());
        hairball->setImageIndex(record.imageIndex);
        hairball->state = Hairball::kHairballStateLying;
        hairball->value = record.production;
        hairball->kind = record.kind;
        addToRoomRoot(hairball, calcZOrder(hairball->getPosition()));
    }
}
