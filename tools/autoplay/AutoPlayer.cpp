/*
 * Plays the game by a fixed routine, touching it through the screen driver and the menu shopper
 * and reading the game data to see what came of it. play() spaces check-ins over the game days,
 * and each check-in chains closing dialogs, tapping, sweeping, catching dreams and shopping. The
 * steps return false when a script line failed, and the chains pass that up so the run stops;
 * finding nothing to do counts as success. Milestones are noted along the way and may take
 * screenshots, which move through the menus and then restore the one that was open.
 */
#include "AutoPlayer.h"

#include "app/GameImplLayer.h"
#include "model/GameData.h"
#include "model/GoodsRules.h"
#include "room/MainRoomLayer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace autoplay {
namespace {

constexpr double kDaySeconds = 86400.0;
constexpr double kReadingSeconds = 4.0;   // a story read before it is closed
constexpr double kSettleSeconds = 1.0;    // a dialog's or menu's animation
constexpr double kSweepEverySeconds = 20.0;
constexpr int kTapsPerRound = 25;
constexpr int kTapRounds = 3;
constexpr float kSweepRowSpacing = 20.0f;
constexpr int kSweepSteps = 32;
// Bounds the passes of closeWhatIsUp(), in which a pass that only waits counts too.
constexpr int kMaxDialogs = 40;
// Three seconds more than the omen's lead of five.
constexpr int kOmenWaitSeconds = 8;
constexpr int kOpenAttempts = 3;
// Counted over one whole shop() call, not in a row.
constexpr int kMaxPurchaseFailures = 8;

// Looks only at the scene's direct children and gives null when none is the game layer. Callers
// fetch it anew each time rather than keep the pointer.
MainRoomLayer* runningRoom() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* game = dynamic_cast<GameImplLayer*>(child.get())) return game->getRoom();
    }
    return nullptr;
}

bool isBoosting() { return getGameData().gameRulesData.isBoost; }

// Goes up by one with every purchase: a cat level (joining is level 1) or a
// goods making begun. A making that ends leaves it as it was.
int purchasesSoFar() {
    int count = 0;
    for (int cat = 0; cat < GameData::kCatNum; ++cat) count += getCatData(cat).level;
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        // Goods at level 2 with the next making under way count 3, and still 3 when that making
        // ends at level 3.
        count += getGoodsData(goods).level + (isMakingGoods(goods) ? 1 : 0);
    }
    return count;
}

} // namespace

// The shopper presses through the same driver, so both see one screen. The driver and the report
// are held by reference.
AutoPlayer::AutoPlayer(ScreenDriver& screen, ProgressReport& report, PlayPlan plan)
    : screen_(screen), shopper_(screen), report_(report), plan_(std::move(plan)) {}

// Game time as a fraction of days: 43200 seconds after `startTime_` is 0.5. It means something
// only once play() has set the start.
double AutoPlayer::daysPlayed() const { return (engine::Clock::now() - startTime_) / kDaySeconds; }

bool AutoPlayer::isEverythingBought() const {
    for (int cat = 0; cat < GameData::kCatNum; ++cat) {
        // A cat has to have joined as well as be at its top level; for goods the level alone
        // decides.
        if (!getCatData(cat).isUnlock || getCatData(cat).level < GameData::kCatLevelMax) return false;
    }
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        if (getGoodsData(goods).level < GameData::kGoodsLevelMax) return false;
    }
    return true;
}

// [SECTION] The days

bool AutoPlayer::play() {
    // Set before the first noteMilestones(), which stamps its marks with daysPlayed(). That first
    // call notes what a loaded save has already reached.
    startTime_ = engine::Clock::now();
    noteMilestones();
    for (int day = 0; day < plan_.days; ++day) {
        for (int visit = 0; visit < plan_.checkInsPerDay; ++visit) {
            // Counted from the start of the run, so late check-ins do not add up to a drift. With
            // 6 a day they are 14400 s apart: day 1, visit 2 is due at 86400 + 28800 = 115200 s.
            const double start = startTime_ + day * kDaySeconds + visit * kDaySeconds / plan_.checkInsPerDay;
            // Zero or less when the last check-in ran past this start; the next one then begins at
            // once.
            const double wait = start - engine::Clock::now();
            if (wait > 0.0 && !screen_.away(wait)) return false;
            if (!checkIn()) return false;
            // Comes before the test for the early end, so the check-in that completes everything
            // still has its row.
            report_.addRow(progressRow());
            noteMilestones();
            if (isEverythingBought()) return true;
        }
    }
    return true;
}

bool AutoPlayer::checkIn() {
    // Fixed before anything is done, so tapping and the first shopping use up play time. The last
    // sweep and shopping come after it, so a check-in can last longer than `playSeconds`.
    const double leave = engine::Clock::now() + plan_.playSeconds;
    if (!closeWhatIsUp() || !takeBoost()) return false;
    for (int round = 0; round < kTapRounds; ++round) {
        if (!tapTheCat(kTapsPerRound) || !sweepTheFloor() || !catchDream()) return false;
    }
    if (!shop() || !closeWhatIsUp() || !stay(leave)) return false;
    // Sweeps before shopping, so that what lay on the floor can be spent before leaving.
    return sweepTheFloor() && shop() && closeWhatIsUp();
}

// [SECTION] At home

bool AutoPlayer::closeWhatIsUp() {
    // An open menu is left first, through the shopper, so that its record of which menu is open
    // stays right.
    if (!shopper_.goHome()) return false;
    // True once a look found nothing to close. Only a second empty look, a settling second later,
    // ends the loop, and each dialog closed starts this over.
    bool waited = false;
    for (int i = 0; i < kMaxDialogs; ++i) {
        bool closed = true;
        // The order matters: a story also closes by "button_back", so it is tested before the
        // plain case, which would close it unread.
        if (screen_.isInterstitialShown()) {
            closed = screen_.press("ad_interstitial");
        } else if (screen_.isShown("story_unlock_layer")) {
            closed = screen_.advance(kReadingSeconds) && screen_.press("button_back");
        } else if (screen_.isShown("button_no")) {
            closed = screen_.press("button_no");
        } else if (screen_.isShown("button_back")) {
            closed = screen_.press("button_back");
        } else if (!waited) {
            // The next dialog of a run comes a moment after the last closed.
            waited = true;
            if (!screen_.advance(kSettleSeconds)) return false;
            continue;
        } else {
            return true;
        }
        if (!closed || !screen_.advance(kSettleSeconds)) return false;
        waited = false;
    }
    // Running out of passes is not a failed script line, so it returns true as well.
    return true;
}

bool AutoPlayer::takeBoost() {
    if (isBoosting()) return true;
    // The share button is pressed only while the share offer's text shows; the boost button goes
    // first.
    const char* button = screen_.isShown("button_boost")       ? "button_boost"
                         : screen_.isShown("text_share_offer") ? "button_twitter"
                                                               : nullptr;
    if (!button) return true;
    if (!screen_.press(button) || !screen_.advance(kSettleSeconds)) return false;
    // A press that started no boost is neither counted nor treated as a failure.
    if (!isBoosting()) return true;
    ++boostsTaken_;
    // A boost doubles what the cat gives: use it.
    return tapTheCat(kTapsPerRound) && sweepTheFloor() && tapTheCat(kTapsPerRound) && sweepTheFloor();
}

bool AutoPlayer::isSomethingUp() const {
    // Looks for what closeWhatIsUp() can close. The story layer needs no test of its own, since it
    // is closed by "button_back".
    if (screen_.isInterstitialShown()) return true;
    const auto shown = screen_.shown();
    return std::any_of(shown.begin(), shown.end(), [](const engine::ShownNode& node) {
        return node.node->getName() == "button_back" || node.node->getName() == "button_no";
    });
}

// A dialog that comes up on the way (a tutorial page after the first taps)
// is closed before the next touch, which it would otherwise take.
bool AutoPlayer::closeWhatCameUp() { return !isSomethingUp() || closeWhatIsUp(); }

bool AutoPlayer::tapTheCat(int taps) {
    for (int i = 0; i < taps; ++i) {
        // Checked before every tap, because a dialog can come up between two of them.
        if (!closeWhatCameUp() || !screen_.press("tap_area") || !screen_.frames(2)) return false;
    }
    return true;
}

bool AutoPlayer::sweepTheFloor() {
    const auto floor = screen_.find("hairball_area");
    if (!floor) return true;  // a dialog covers the room
    const float width = engine::Director::instance().getDesignResolutionSize().width;
    // Rows start half a spacing in from the edge. A floor from 100 to 190 is swept at 110, 130,
    // 150 and 170; 190 is no longer below the edge. Each row runs the full design width, not just
    // that of the floor's box.
    for (float y = floor->box.getMinY() + kSweepRowSpacing / 2; y < floor->box.getMaxY(); y += kSweepRowSpacing) {
        if (!closeWhatCameUp() || !screen_.sweep({0.0f, y}, {width, y}, kSweepSteps)) return false;
    }
    // The last swept hairballs fly to the basket.
    if (!screen_.advance(2.0)) return false;
    // Noted after the wait, so that hairballs which reached the basket count towards the balance
    // marks.
    noteMilestones();
    return true;
}

bool AutoPlayer::catchDream() {
    // The omen's sparkles come five seconds before the balloon: wait for it.
    for (int second = 0; second < kOmenWaitSeconds && screen_.isShown("dream_omen") && !screen_.isShown("balloon_1");
         ++second) {
        if (!screen_.advance(1.0)) return false;
    }
    // Covers both no omen at all and an omen whose balloon did not show within the wait.
    if (!screen_.isShown("balloon_1")) return true;
    // The room takes up the tap's request on its next frame.
    if (!screen_.press("balloon_1") || !screen_.frames(2)) return false;
    const MainRoomLayer* room = runningRoom();
    // The room's own state tells whether the tap took. A tap that missed is not counted, and play
    // goes on.
    if (room && room->getDreamState() == MainRoomLayer::kDreamStateTapped) {
        ++dreamsCaught_;
        // Its hairballs fall to the floor, then are swept up.
        return screen_.advance(3.0) && sweepTheFloor();
    }
    return true;
}

bool AutoPlayer::stay(double until) {
    // Counts from entry, so the first sweep comes about 20 s into the stay. If `until` has passed
    // already, the loop does not run at all.
    double lastSweep = engine::Clock::now();
    while (engine::Clock::now() < until) {
        // Catching a dream or using a boost spends game time of its own, so a pass can take far
        // more than a second.
        if (!screen_.advance(1.0) || !catchDream() || !takeBoost()) return false;
        if (engine::Clock::now() - lastSweep >= kSweepEverySeconds) {
            if (!closeWhatIsUp() || !sweepTheFloor()) return false;
            // Read again after the sweep, so the next 20 s count from its end.
            lastSweep = engine::Clock::now();
        }
    }
    return true;
}

// [SECTION] Shopping

bool AutoPlayer::shop() {
    // The dream is caught while the room is still in view, before the menus open.
    if (!closeWhatCameUp() || !catchDream()) return false;
    // Offers of both menus go into one list, so the cheapest is chosen across cats and goods
    // together.
    std::vector<Offer> offers;
    for (const Shop* shop : {&kCatShop, &kGoodsShop}) {
        if (!openShop(*shop)) return false;
        for (Offer& offer : shopper_.scanAffordable()) offers.push_back(std::move(offer));
    }
    int failures = 0;
    // buyCheapest() empties the list when the balance pays for nothing, which is the usual end.
    // The failure limit stops a list whose offers keep coming back unbought.
    while (!offers.empty() && failures < kMaxPurchaseFailures) {
        bool bought = false;
        if (!buyCheapest(offers, bought)) return false;
        if (!bought) ++failures;
    }
    return shopper_.goHome();
}

bool AutoPlayer::openShop(const Shop& shop) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (shopper_.open(shop)) return true;
        // A dialog may have taken the press on the tab. This also goes home, so the next attempt
        // starts from the room.
        if (!closeWhatIsUp()) return false;
    }
    engine::logError(std::string("velune-autoplay: the ") + shop.label + " menu does not open");
    return false;
}

// Buys the cheapest offer the shown balance pays for; `offers` then holds
// what is known to be on sale, and is empty when the balance pays for none.
bool AutoPlayer::buyCheapest(std::vector<Offer>& offers, bool& bought) {
    bought = false;
    const auto balance = shopper_.shownBalance();
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
    // The list is sorted by price, so the first match is the cheapest. An unreadable balance
    // matches nothing, which empties the list and ends the shopping without an error.
    const auto cheapest = std::find_if(offers.begin(), offers.end(),
                                       [&](const Offer& o) { return balance && o.price <= *balance; });
    if (cheapest == offers.end()) {
        offers.clear();
        return true;
    }
    // A copy, because the erase below moves the list's elements while its test still reads this
    // offer.
    const Offer offer = *cheapest;
    // Refers to the live data: the values copied below are from before the purchase, and reads
    // through `data` afterwards see its result.
    const GameData& data = getGameData();
    const InfInt balanceBefore = data.currentHoldProduction;
    // Hairballs can pay in while the menu is used. Holding 1000, paying 300 and gathering 50
    // meanwhile leaves 750, so the gain has to be known to check the price.
    const InfInt gatheredBefore = data.recordData.totalProduction;
    const int catsBefore = getCatUnlockNum();
    const int purchasesBefore = purchasesSoFar();
    if (!openShop(*offer.shop)) return false;
    const auto price = shopper_.buy(offer);
    // False also when no price came back, which forces a full rescan below.
    const bool sameList = price && getCatUnlockNum() == catsBefore;
    if (price && purchasesSoFar() == purchasesBefore) {
        engine::logInfo("velune-autoplay: pressing " + std::string(offer.shop->label) + " \"" + offer.name +
                        "\" bought nothing");
    } else if (price) {
        const Purchase purchase{daysPlayed(), offer.shop->label, offer.name, *price, balanceBefore,
                                data.currentHoldProduction, data.recordData.totalProduction - gatheredBefore};
        // A mismatch is logged only; the purchase still goes into the report and counts as bought.
        if (!purchase.loweredByShownPrice()) {
            engine::logError("velune-autoplay: buying " + purchase.shop + " \"" + purchase.name + "\" at " +
                             price->toString() + " took the balance from " + balanceBefore.toString() + " to " +
                             purchase.balanceAfter.toString() + " (" + purchase.gatheredMeanwhile.toString() +
                             " gathered meanwhile)");
        }
        report_.addPurchase(purchase);
        bought = true;
    }
    // What the shop offers changed. A level bought changes its own entry,
    // which is in view; a cat that joined reveals the next one, further
    // down, and an offer that could not be bought means the list was stale:
    // the shop is read again from the top.
    std::vector<Offer> fresh = sameList ? shopper_.affordableOnPage() : shopper_.scanAffordable();
    // The other shop's offers stay as they are. For this shop, a changed list drops all its
    // offers; otherwise the pressed entry and those read afresh go, so adding `fresh` leaves no
    // entry twice.
    offers.erase(std::remove_if(offers.begin(), offers.end(),
                                [&](const Offer& o) {
                                    if (o.shop != offer.shop) return false;
                                    if (!sameList || o.entry == offer.entry) return true;
                                    return std::any_of(fresh.begin(), fresh.end(),
                                                       [&](const Offer& f) { return f.entry == o.entry; });
                                }),
                 offers.end());
    for (Offer& o : fresh) offers.push_back(std::move(o));
    // Left until the page has been read, because a balance mark's screenshots move through both
    // menus.
    if (bought) noteMilestones();
    return true;
}

// [SECTION] The report

ProgressRow AutoPlayer::progressRow() const {
    const GameData& data = getGameData();
    ProgressRow row;
    row.day = daysPlayed();
    row.balance = data.currentHoldProduction;
    // The room's cat grooms 20 hairballs every 30 s, each of this value.
    row.incomePerSecond =
        data.recordData.autoPointPerOne * GameData::kAutoHairballNum / static_cast<int>(GameData::kAutoHairballInterval);
    row.catsJoined = getCatUnlockNum();
    for (int cat = 0; cat < GameData::kCatNum; ++cat) row.catLevels += getCatData(cat).level;
    row.goodsMade = getGoodsUnlockNum();
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) row.goodsLevels += getGoodsData(goods).level;
    row.storiesOpen = getStoryUnlockNum();
    // Running totals since the player was made, not the count of this check-in.
    row.dreamsCaught = dreamsCaught_;
    row.boostsTaken = boostsTaken_;
    return row;
}

void AutoPlayer::noteMilestones() {
    // One time for the whole call, so marks found together carry the same day, even if screenshots
    // let time pass.
    const double day = daysPlayed();
    const int cats = getCatUnlockNum();
    // Every mark passed is noted, not just the highest: a save with 11 cats notes 2, 5 and 10 at
    // once.
    for (const int mark : {2, 5, 10, 15}) {
        if (cats >= mark) report_.reach(catsMilestone(mark), day);
    }
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        // Indexes start at 0 and milestone numbers at 1, so goods 0 is milestone 1; stories below
        // do the same.
        if (getGoodsData(goods).isUnlock) report_.reach(goodsMilestone(goods + 1), day);
    }
    for (int story = 0; story < GameData::kStoryNum; ++story) {
        if (getStoryData(story).isOpen) report_.reach(storyMilestone(story + 1), day);
    }
    for (const BalanceMark& mark : balanceMarks()) {
        // Tests the balance held now, not the total gathered, so a mark needs the balance to stand
        // that high when this runs.
        if (getGameData().currentHoldProduction < mark.amount) continue;
        const std::string what = balanceMilestone(mark.label);
        // reach() comes first so the mark is recorded without a shots folder too. Its result has
        // to be true only the first time, or later calls would take the same screenshots again.
        if (report_.reach(what, day) && !plan_.shotsDir.empty()) {
            report_.setShots(what, takeScreens("balance-" + mark.fileStem));
        }
    }
    if (isEverythingBought()) report_.reach(kEverythingBought, day);
}

std::string AutoPlayer::takeScreens(const std::string& stem) {
    const std::string base = plan_.shotsDir + "/" + stem;
    // Read before closeWhatIsUp(), which goes home and forgets the open menu. buyCheapest() can
    // get here in the middle of shopping, so the menu is opened again below, whether or not the
    // shots worked.
    const Shop* wasOpen = shopper_.openShop();
    const bool ok = closeWhatIsUp() && screen_.screenshot(base + "-home.png") && openShop(kCatShop) &&
                    screen_.screenshot(base + "-cats.png") && openShop(kGoodsShop) &&
                    screen_.screenshot(base + "-goods.png");
    if (wasOpen) openShop(*wasOpen);
    else shopper_.goHome();
    // One failed step is enough for an empty result, even if earlier images were written.
    if (!ok) return {};
    // Names without the folder: "start-500" gives "start-500-home.png" and so on.
    return stem + "-home.png, " + stem + "-cats.png, " + stem + "-goods.png";
}

} // namespace autoplay
