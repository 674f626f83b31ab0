#pragma once
// The record sheet: when play began, how many days it has lasted, the
// icons of every cat and story obtained, and six running statistics of
// hairball production, with two buttons that share the sheet as a
// screenshot. It only reads the game data.

#include "ui/SecondaryScreen.h"

#include <cstdint>
#include <string>

class RecordLayer : public ui::SecondaryScreen {
public:
    bool coversRoom() const override { return true; }
    static engine::RefPtr<RecordLayer> create();

    bool init() override;
    void onEnter() override;

    // The share text of the sheet, "snsTextRecord" of the text dictionary.
    static std::string getSNSText();

    // Days shown for a game started at `startDate` (seconds since the
    // epoch): 1 on the first day, at most 999, 1 when the start lies ahead.
    static int getShownDays(std::int64_t startDate, double now);

private:
    void fillDates(engine::Node* panelTop, const std::string& path);
    void fillStatistics(engine::Node* panelBottom, const std::string& path);
};
