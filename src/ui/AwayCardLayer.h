#pragma once
// The card on coming back after a while: how long the player was away and
// what the cats shed meanwhile (the hairballs the room rolls in for the time
// away, as the rules pay them; nothing more). The main UI shows it as the
// first dialog of a run, in place of the break card that once greeted the
// first return home.

#include "ui/EventDialogLayer.h"

#include "model/InfInt.h"

#include "engine/core/RefPtr.h"

#include <string>

class AwayCardLayer : public EventDialogLayer {
public:
    // Shorter absences bring no card.
    static constexpr double kLeastSecondsAway = 5 * 60;

    static engine::RefPtr<AwayCardLayer> create(double secondsAway, int hairballs, const InfInt& worth);
    // False when the layout cannot be built (logged).
    bool init(double secondsAway, int hairballs, const InfInt& worth);

    // "2 h 15 min", "7 min", in the player's language (the dictionary's
    // awayTimeHours and awayTimeMinutes); whole minutes, rounded down.
    static std::string awayTimeText(double seconds);

private:
    // Always built for its absence.
    using ModalLayer::init;
};
