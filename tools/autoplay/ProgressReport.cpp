/*
 * Collects the results of a run and turns them into the report's texts. A report starts with the
 * full milestone list, nothing reached; reach and setShots then look an entry up by its exact
 * text, so callers need the same name functions that built the list. Rows and purchases pile up in
 * the order they are added. write asks csv, markdown and progressPlot for their texts, which only
 * read the collected data, and puts them into one folder.
 */
#include "ProgressReport.h"

#include "ProgressPlot.h"

#include "model/GameData.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace autoplay {

// [SECTION] Milestones

std::string catsMilestone(int cats) {
    return cats == 2 ? "first cat adopted (2 cats)" : std::to_string(cats) + " cats";
}
std::string goodsMilestone(int goodsNumber) { return "goods " + std::to_string(goodsNumber) + " made"; }
std::string storyMilestone(int storyNumber) { return "story " + std::to_string(storyNumber) + " open"; }
std::string balanceMilestone(const std::string& label) { return "balance " + label; }

const std::vector<BalanceMark>& balanceMarks() {
    // Built on the first call and kept until the program ends, so references to the list stay
    // valid.
    static const std::vector<BalanceMark> marks = [] {
        std::vector<BalanceMark> list;
        for (const int exponent : {6, 9, 12, 15}) {
            InfInt amount;
            // The amount is made from text, a 1 and its zeros, because 10^12 would not fit a
            // 32-bit int.
            amount.fromString("1" + std::string(static_cast<std::size_t>(exponent), '0'));
            list.push_back({"10^" + std::to_string(exponent), "1e" + std::to_string(exponent), amount});
        }
        list.push_back({"the cap", "cap", GameData::kProductionCountMax});
        return list;
    }();
    return marks;
}

std::vector<Milestone> milestoneList() {
    std::vector<Milestone> list;
    // The day -1 is what isReached takes as not reached; the order of these pushes is the order of
    // the report's table.
    for (const int cats : {2, 5, 10, 15}) list.push_back({catsMilestone(cats), -1, {}});
    for (int goods = 1; goods <= GameData::kGoodsNum; ++goods) list.push_back({goodsMilestone(goods), -1, {}});
    for (int story = 1; story <= GameData::kStoryNum; ++story) list.push_back({storyMilestone(story), -1, {}});
    for (const BalanceMark& mark : balanceMarks()) list.push_back({balanceMilestone(mark.label), -1, {}});
    list.push_back({kEverythingBought, -1, {}});
    return list;
}

bool ProgressReport::reach(const std::string& what, double day) {
    for (Milestone& milestone : milestones_) {
        if (milestone.what != what) continue;
        // The first day stands. A caller can report the same milestone at every check-in and act
        // only on the one true.
        if (milestone.isReached()) return false;
        milestone.day = day;
        return true;
    }
    // An unknown name returns the same false as a repeat; only this log line tells them apart.
    engine::logError("velune-autoplay: no milestone \"" + what + "\"");
    return false;
}

void ProgressReport::setShots(const std::string& what, const std::string& shots) {
    for (Milestone& milestone : milestones_) {
        // Replaces earlier shots, whether or not the milestone is reached; an unknown name changes
        // nothing and is not logged.
        if (milestone.what == what) milestone.shots = shots;
    }
}

// [SECTION] Writing

namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string wallTime(double seconds) {
    // Rounding comes before the split into minutes, so 119.6 becomes 120 and reads "2 min 0 s",
    // not "1 min 60 s".
    const long whole = static_cast<long>(seconds + 0.5);
    if (whole < 60) return std::to_string(whole) + " s";
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

} // namespace

std::string ProgressReport::csv() const {
    std::ostringstream out;
    out << "day,balance,income_per_second,cats_joined,cat_levels,goods_made,goods_levels,stories_open,"
           "dreams_caught,boosts_taken\n";
    // The fields follow the order of the heading above, so a new column has to go into both at the
    // same place.
    for (const ProgressRow& row : rows_) {
        out << fixed(row.day, 3) << ',' << row.balance << ',' << row.incomePerSecond << ',' << row.catsJoined << ','
            << row.catLevels << ',' << row.goodsMade << ',' << row.goodsLevels << ',' << row.storiesOpen << ','
            << row.dreamsCaught << ',' << row.boostsTaken << '\n';
    }
    return out.str();
}

std::string ProgressReport::markdown(const RunSummary& summary) const {
    std::ostringstream out;
    out << "# Velune played automatically\n\n"
        << "From " << summary.start << " in `" << summary.language << "`, seed " << summary.seed << ": "
        << summary.checkInsPerDay << " check-ins a day of " << fixed(summary.playSecondsPerCheckIn, 0)
        << " s of play each, for up to " << summary.daysPlanned << " days. Played "
        << fixed(summary.daysPlayed, 1) << " game days"
        << (summary.everythingBought ? ", to everything bought" : "") << " in " << wallTime(summary.wallSeconds)
        << " of wall time.\n\n"
        << "| milestone | game day | screenshots |\n|---|---:|---|\n";
    for (const Milestone& milestone : milestones_) {
        out << "| " << milestone.what << " | " << (milestone.isReached() ? fixed(milestone.day, 1) : "-") << " | "
            << milestone.shots << " |\n";
    }
    // Income during the press counts too: 1000 before, a price of 300 and 20 gathered must leave
    // 720, or the purchase is counted here.
    const auto wrong = std::count_if(purchases_.begin(), purchases_.end(),
                                     [](const Purchase& p) { return !p.loweredByShownPrice(); });
    // Only the exact shop name "cat" counts; the rest are reported as goods by subtraction, which
    // cannot go below zero.
    const auto cats = std::count_if(purchases_.begin(), purchases_.end(), [](const Purchase& p) { return p.shop == "cat"; });
    out << "\n" << purchases_.size() << " purchases (" << cats << " cats and cat levels, "
        << purchases_.size() - static_cast<std::size_t>(cats) << " goods); "
        << (wrong == 0 ? std::string("each lowered the balance by the price it showed.")
                       : std::to_string(wrong) + " did not lower the balance by the price shown.")
        << "\n";
    // back() needs at least one row, so a run without check-ins gets no closing paragraph.
    if (!rows_.empty()) {
        const ProgressRow& last = rows_.back();
        out << "At the end: " << last.balance << " hairballs, " << last.incomePerSecond << " a second from the cat, "
            << last.catsJoined << " cats (" << last.catLevels << " levels), " << last.goodsMade << " goods ("
            << last.goodsLevels << " levels), " << last.storiesOpen << " stories, " << last.dreamsCaught
            << " dreams caught, " << last.boostsTaken << " boosts taken.\n";
    }
    return out.str();
}

bool ProgressReport::write(const std::string& dir, const RunSummary& summary) const {
    if (!engine::makeDirectories(dir)) {
        engine::logError("velune-autoplay: cannot make the folder " + dir);
        return false;
    }
    // The && stops at the first file that fails; files written before it stay in the folder, and
    // the later texts are not even built.
    return engine::writeOutputFile(dir + "/progress.csv", csv()) &&
           engine::writeOutputFile(dir + "/milestones.md", markdown(summary)) &&
           engine::writeOutputFile(dir + "/progress.svg", progressPlot(rows_, milestones_));
}

} // namespace autoplay
