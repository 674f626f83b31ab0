#pragma once
// What an automatic run found, as a person reads it: one row of progress a
// check-in (progress.csv), the day each milestone came (milestones.md) and a
// plot of both (progress.svg), all written into the run's folder.

#include "model/InfInt.h"

#include <string>
#include <vector>

namespace autoplay {

struct ProgressRow {
    double day = 0;
    InfInt balance = 0;
    InfInt incomePerSecond = 0; // what the room's cat grooms onto the floor
    int catsJoined = 0;
    int catLevels = 0;          // summed over the cats
    int goodsMade = 0;          // goods made at least once
    int goodsLevels = 0;
    int storiesOpen = 0;
    int dreamsCaught = 0;
    int boostsTaken = 0;
};

struct Milestone {
    std::string what;
    double day = -1;    // -1: not reached
    std::string shots;  // screenshots taken when it came, if any
    bool isReached() const { return day >= 0; }
};

// One press of a lit buy button and what it did to the balance.
struct Purchase {
    double day = 0;
    std::string shop;  // "cat" or "goods"
    std::string name;
    InfInt shownPrice = 0;
    InfInt balanceBefore = 0;
    InfInt balanceAfter = 0;
    InfInt gatheredMeanwhile = 0;  // hairballs that reached the basket during the press
    bool loweredByShownPrice() const { return balanceBefore - shownPrice + gatheredMeanwhile == balanceAfter; }
};

// The milestones in the order the report lists them; each series (cats,
// goods, stories, balances) comes in this order in any game.
std::vector<Milestone> milestoneList();

struct RunSummary {
    std::string language;
    std::string start;          // "a new game" or the save played on
    int daysPlanned = 0;
    int checkInsPerDay = 0;
    double playSecondsPerCheckIn = 0;
    unsigned seed = 0;
    double wallSeconds = 0;
    double daysPlayed = 0;
    bool everythingBought = false;
};

class ProgressReport {
public:
    ProgressReport() : milestones_(milestoneList()) {}

    void addRow(ProgressRow row) { rows_.push_back(std::move(row)); }
    // Marks the milestone reached on `day` the first time; true then.
    bool reach(const std::string& what, double day);
    void setShots(const std::string& what, const std::string& shots);
    void addPurchase(Purchase purchase) { purchases_.push_back(std::move(purchase)); }

    const std::vector<ProgressRow>& rows() const { return rows_; }
    const std::vector<Milestone>& milestones() const { return milestones_; }
    const std::vector<Purchase>& purchases() const { return purchases_; }

    // progress.csv, milestones.md and progress.svg in `dir` (made when
    // missing); false after one log line.
    bool write(const std::string& dir, const RunSummary& summary) const;

    std::string csv() const;
    std::string markdown(const RunSummary& summary) const;

private:
    std::vector<ProgressRow> rows_;
    std::vector<Milestone> milestones_;
    std::vector<Purchase> purchases_;
};

// Milestone names, shared by the player that reaches them and the tests.
std::string catsMilestone(int cats);
std::string goodsMilestone(int goodsNumber);
std::string storyMilestone(int storyNumber);
std::string balanceMilestone(const std::string& label);
inline constexpr const char* kEverythingBought = "everything bought";

// The balances the report marks, with their labels ("10^9", ..., "the cap").
struct BalanceMark {
    std::string label;
    std::string fileStem;  // "1e9", ..., "cap": the screenshots' names
    InfInt amount;
};
const std::vector<BalanceMark>& balanceMarks();

} // namespace autoplay
