// A game pad's events as the game's keys, over tables of pad events: no pad
// is needed.

#include "host/GamepadKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::GamepadKeys;
using host::HostKey;
using Action = GamepadKeys::Action;
using Kind = GamepadKeys::Action::Kind;

// Feeds short lists of timed pad events to a GamepadKeys and compares the actions it returns, in
// order, with the expected ones. The events carry their own times, so holds and repeats that
// depend on a delay are tried without waiting. Each table row is played on a new pad object, and
// ticks stand for the passing of frames between the inputs.
struct PadEvent {
    enum Type { Down, Up, Axis, Tick, Gone } type;
    int what = 0;  // the button or the axis
    Sint16 value = 0;
    double at = 0.0;
};

// The button or axis is stored as a plain int, since one field serves both; play() casts it back
// according to the event's type.
PadEvent down(SDL_GameControllerButton b, double at) { return {PadEvent::Down, b, 0, at}; }
PadEvent up(SDL_GameControllerButton b, double at) { return {PadEvent::Up, b, 0, at}; }
PadEvent stick(SDL_GameControllerAxis a, Sint16 v, double at) { return {PadEvent::Axis, a, v, at}; }
PadEvent tick(double at) { return {PadEvent::Tick, 0, 0, at}; }
// The time stays at its default because releaseAll() takes none.
PadEvent gone() { return {PadEvent::Gone}; }

// Shortens the common case; the tables write out Hold and LetGo in full.
Action press(HostKey key) { return {Kind::Press, key}; }

// The actions are the complete expected result, so an empty list means that the events must
// produce nothing.
struct Case {
    const char* name;
    std::vector<PadEvent> events;
    std::vector<Action> actions;
};

// The pad is local, so a button still held at the end of one row cannot leak into the next. What
// the calls return is joined into one list: a row checks the order and number of actions over the
// whole sequence, not which event gave which action.
std::vector<Action> play(const std::vector<PadEvent>& events) {
    GamepadKeys pad;
    std::vector<Action> out;
    for (const PadEvent& e : events) {
        std::vector<Action> got;
        switch (e.type) {
        case PadEvent::Down:
        case PadEvent::Up:
            got = pad.button(static_cast<SDL_GameControllerButton>(e.what), e.type == PadEvent::Down, e.at);
            break;
        case PadEvent::Axis: got = pad.axis(static_cast<SDL_GameControllerAxis>(e.what), e.value, e.at); break;
        case PadEvent::Tick: got = pad.tick(e.at); break;
        case PadEvent::Gone: got = pad.releaseAll(); break;
        }
        out.insert(out.end(), got.begin(), got.end());
    }
    return out;
}

TEST(GamepadKeysTest, EachButtonMeansItsKey) {
    // B acts on its press, but A has to wait for its release, because until then it may still turn
    // into a hold. Down at 1 and up at 1.3 is short enough to be a single Enter. In the d-pad row
    // Right is pressed while Down is still held, and gets its own press at once.
    const std::vector<Case> cases = {
        {"B is back, on its press", {down(SDL_CONTROLLER_BUTTON_B, 1), up(SDL_CONTROLLER_BUTTON_B, 1.1)}, {press(HostKey::Back)}},
        {"Start opens the notebook", {down(SDL_CONTROLLER_BUTTON_START, 1)}, {press(HostKey::Number4)}},
        {"the left shoulder is the tab before", {down(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1)}, {press(HostKey::PreviousTab)}},
        {"the right shoulder is the tab after", {down(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1)}, {press(HostKey::NextTab)}},
        {"the d-pad moves the focus", {down(SDL_CONTROLLER_BUTTON_DPAD_UP, 1), up(SDL_CONTROLLER_BUTTON_DPAD_UP, 1.1),
                                       down(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2), up(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2.1),
                                       down(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3), down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3.1)},
         {press(HostKey::Up), press(HostKey::Left), press(HostKey::Down), press(HostKey::Right)}},
        {"A presses on its release, as Enter", {down(SDL_CONTROLLER_BUTTON_A, 1), tick(1.2), up(SDL_CONTROLLER_BUTTON_A, 1.3)},
         {press(HostKey::Enter)}},
        {"X, Y, Back and the sticks' buttons mean nothing",
         {down(SDL_CONTROLLER_BUTTON_X, 1), down(SDL_CONTROLLER_BUTTON_Y, 1), down(SDL_CONTROLLER_BUTTON_BACK, 1),
          down(SDL_CONTROLLER_BUTTON_LEFTSTICK, 1), stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767, 1),
          stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1)},
         {}},
        {"a release with no press seen", {up(SDL_CONTROLLER_BUTTON_A, 1)}, {}},
    };
    // The row's name identifies a failure, and EXPECT lets the remaining rows run.
    for (const Case& c : cases) EXPECT_EQ(play(c.events), c.actions) << c.name;
}

TEST(GamepadKeysTest, HeldDirectionsRepeatAndAHeldIsHeld) {
    // Taken from the class, so the rows follow a change of the delays. In the first row Down is
    // pressed at 0 and repeats at d and d + i, three presses in all; the ticks at d - 0.01 and d +
    // i / 2 come too early, and the one at 5 comes after the release. In the slow-frame row the
    // tick at 3 gives one repeat, and the next is counted from that tick, so i / 2 later nothing
    // is due.
    const double d = GamepadKeys::kRepeatDelay, i = GamepadKeys::kRepeatInterval;
    // A long hold of A replaces the press: Hold comes once, further ticks add nothing, and the
    // release gives LetGo instead of Enter's press. Unplugging has to send that LetGo itself, or
    // the key would stay down; the late release after it must not send a second one. A direction
    // has no LetGo, its repeats just end.
    const std::vector<Case> cases = {
        {"a d-pad held repeats after the delay, then at the interval",
         {down(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0), tick(d - 0.01), tick(d), tick(d + i / 2), tick(d + i),
          up(SDL_CONTROLLER_BUTTON_DPAD_DOWN, d + i + 0.05), tick(5)},
         {press(HostKey::Down), press(HostKey::Down), press(HostKey::Down)}},
        {"a slow frame repeats once, not to catch up",
         {down(SDL_CONTROLLER_BUTTON_DPAD_UP, 0), tick(3), tick(3 + i / 2)},
         {press(HostKey::Up), press(HostKey::Up)}},
        {"A held: held after the delay, let go on its release",
         {down(SDL_CONTROLLER_BUTTON_A, 1), tick(1 + GamepadKeys::kHoldDelay), tick(3), up(SDL_CONTROLLER_BUTTON_A, 3.1)},
         {{Kind::Hold, HostKey::Enter}, {Kind::LetGo, HostKey::Enter}}},
        {"the pad unplugged while A is held lets go",
         {down(SDL_CONTROLLER_BUTTON_A, 1), tick(2), gone(), up(SDL_CONTROLLER_BUTTON_A, 3), tick(4)},
         {{Kind::Hold, HostKey::Enter}, {Kind::LetGo, HostKey::Enter}}},
        {"a direction held as the pad goes repeats no more",
         {down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0), gone(), tick(5)}, {press(HostKey::Right)}},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.events), c.actions) << c.name;
}

TEST(GamepadKeysTest, TheStickPointsAlongItsLargerAxisOutsideItsDeadZone) {
    constexpr auto X = SDL_CONTROLLER_AXIS_LEFTX;
    constexpr auto Y = SDL_CONTROLLER_AXIS_LEFTY;
    // Two thresholds, with the release one nearer the middle: a stick must reach the first to
    // count as pushed and fall inside the second to be let go. A value wavering between them
    // therefore gives no stream of new presses.
    const Sint16 pushed = GamepadKeys::kPushedAt, rest = GamepadKeys::kReleasedAt;
    // In the diagonal row y at 20000 gives Down, then x at -30000 is larger in size and gives Left
    // without a return to the middle. The easing row's repeat is due at the delay counted from the
    // push at 0, not from the axis event at 0.1. The row for up uses -32768, whose size does not
    // fit in a Sint16, so sizes have to be compared in a wider type.
    const std::vector<Case> cases = {
        {"inside the dead zone nothing", {stick(X, pushed - 1, 1), stick(Y, -(pushed - 1), 1.1), tick(3)}, {}},
        {"pushed right, then back to the middle", {stick(X, pushed, 1), stick(X, 0, 1.1), tick(3)}, {press(HostKey::Right)}},
        {"up is SDL's negative y", {stick(Y, -32768, 1), stick(Y, 0, 1.1)}, {press(HostKey::Up)}},
        {"down", {stick(Y, 32767, 1), stick(Y, 0, 1.1)}, {press(HostKey::Down)}},
        {"left, along the larger axis of a diagonal", {stick(Y, 20000, 1), stick(X, -30000, 1)},
         {press(HostKey::Down), press(HostKey::Left)}},
        {"a stick easing back but outside the quarter keeps its way and repeats",
         {stick(X, 30000, 0), stick(X, rest + 1, 0.1), tick(GamepadKeys::kRepeatDelay)},
         {press(HostKey::Right), press(HostKey::Right)}},
        {"back inside the quarter, pushed again: a new press",
         {stick(X, 30000, 0), stick(X, rest - 1, 0.1), stick(X, 30000, 0.2)},
         {press(HostKey::Right), press(HostKey::Right)}},
        {"flicked from left to right", {stick(X, -30000, 0), stick(X, 30000, 0.05)},
         {press(HostKey::Left), press(HostKey::Right)}},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.events), c.actions) << c.name;
}

} // namespace
