#pragma once
// A one-line card the host shows the player over the room for a few
// seconds, for what only the desktop knows went wrong (no browser could be
// opened for a share or a store page). It takes no clicks: the room under
// it plays on. DesktopCards draws it from the player's text dictionary.

#include <string>

namespace host {

class HostNotice {
public:
    static constexpr double kShownSeconds = 6.0;

    // The text of dictionary entry `textKey`, replacing any card shown.
    void show(std::string textKey);
    // Frames of `dt` seconds count the card's time down.
    void update(double dt);
    // The shown card's dictionary entry; empty while none is shown.
    const std::string& shownKey() const { return key_; }

private:
    std::string key_;
    double left_ = 0.0;
};

} // namespace host
