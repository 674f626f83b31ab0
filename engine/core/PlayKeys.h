#pragma once
// The keys that play the game rather than move through its buttons: a tap
// on what the screen plays with (Space or Enter while no button has the
// focus), a held tap, a sweep, and the tabs by number or in turn. The screen
// that plays (the game's main UI) answers them while it is in the scene;
// without it they do nothing. The desktop's keys and a game pad come here.

#include <functional>

namespace engine {

enum class PlayKey {
    Tap,          // one tap
    HoldTap,      // held down: taps at a finger's pace until ReleaseTap
    ReleaseTap,
    Sweep,        // one sweep across the floor
    Tab1, Tab2, Tab3, Tab4,
    PreviousTab, NextTab,
};

class PlayKeys {
public:
    // True when the key did something.
    using Handler = std::function<bool(PlayKey)>;

    static PlayKeys& instance();

    // The screen that plays sets its handler while it is in the scene and
    // clears it when it leaves (only its own: `owner` is what set it).
    void setHandler(const void* owner, Handler handler);
    void clearHandler(const void* owner);
    bool press(PlayKey key);
    bool hasHandler() const { return static_cast<bool>(handler_); }

private:
    const void* owner_ = nullptr;
    Handler handler_;
};

} // namespace engine
