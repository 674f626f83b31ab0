#pragma once
// The automatic player's policy, plain enough to write down. Each game day
// has K check-ins, evenly spaced; at each one it plays for a while, then
// leaves the game in the background until the next (`away`). At a
// check-in it:
//   1. closes what is up: the break card, a tutorial page, the goods notice,
//      the review prompt ("no thanks") and a story that unlocked, which it
//      reads for a few seconds first;
//   2. takes a boost when one is offered;
//   3. three times: taps the cat 25 times, sweeps the floor row by row and
//      catches a dream balloon that shows (waiting for it when its omen
//      sparkles);
//   4. buys the cheapest affordable item (a new cat, a cat level or goods)
//      until nothing is affordable, reading both menus page by page;
//   5. stays until its play time is over: each second it catches a dream
//      balloon that shows and takes a boost that is offered (then taps and
//      sweeps while the boost runs), sweeps every 20 s, closes what comes up;
//   6. sweeps once more, shops again and goes home.
// It acts only through script lines (ScreenDriver) and finds every button
// by name. It watches the game data only to write the report and to check
// that each purchase lowered the balance by the price shown.

#include "MenuShopper.h"
#include "ProgressReport.h"
#include "ScreenDriver.h"

#include <string>

namespace autoplay {

struct PlayPlan {
    int days = 10;
    int checkInsPerDay = 6;
    double playSeconds = 120.0;   // of each check-in
    std::string shotsDir;         // screenshots at balance milestones; empty: none
};

class AutoPlayer {
public:
    AutoPlayer(ScreenDriver& screen, ProgressReport& report, PlayPlan plan);

    // Plays every check-in of the plan, or until everything is bought;
    // false when a script line failed (logged).
    bool play();
    double daysPlayed() const;
    bool isEverythingBought() const;
    // The three screenshots (home, cats, goods) named after `stem`, joined
    // for the report; empty when none could be taken.
    std::string takeScreens(const std::string& stem);

private:
    bool checkIn();
    bool closeWhatIsUp();
    bool isSomethingUp() const;
    bool closeWhatCameUp();
    bool takeBoost();
    bool tapTheCat(int taps);
    bool sweepTheFloor();
    bool catchDream();
    bool shop();
    // The shop's menu, closing what came up in the way.
    bool openShop(const Shop& shop);
    bool buyCheapest(std::vector<Offer>& offers, bool& bought);
    bool stay(double until);
    void noteMilestones();
    ProgressRow progressRow() const;

    ScreenDriver& screen_;
    MenuShopper shopper_;
    ProgressReport& report_;
    PlayPlan plan_;
    double startTime_ = 0;
    int dreamsCaught_ = 0;
    int boostsTaken_ = 0;
};

} // namespace autoplay
