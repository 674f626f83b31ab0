#pragma once
// The automatic player's hands and eyes: it acts only through the lines of
// the headless script language (press, down, move, up, frames, advance,
// away, screenshot), run on the game's headless target, and sees only what
// the `ui` command lists: the shown nodes that have a name, in reading
// order. A line that fails is logged once and reported as false.

#include "host/HeadlessTarget.h"

#include "engine/base/Geometry.h"
#include "engine/ui/ShownNodes.h"

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

class ScreenDriver {
public:
    explicit ScreenDriver(host::HeadlessTarget& target) : target_(target) {}

    // One script line; false (logged) when it cannot be read or run.
    bool play(const std::string& line);

    bool press(const std::string& name, int n = 1);
    bool advance(double seconds);
    bool frames(int count);
    bool away(double seconds);
    bool screenshot(const std::string& file);
    // A slow drag that comes to rest before the finger lifts, so a list
    // scrolls by exactly the distance and does not fling on.
    bool dragAndHold(engine::Vec2 from, engine::Vec2 to, int steps);
    // A sweep across the floor: a quick drag along one row.
    bool sweep(engine::Vec2 from, engine::Vec2 to, int steps);

    // [SECTION] What is shown (the `ui` listing)
    std::vector<engine::ShownNode> shown() const;
    // The n-th shown node called `name`, in reading order.
    std::optional<engine::ShownNode> find(const std::string& name, int n = 1) const;
    bool isShown(const std::string& name) const { return find(name).has_value(); }
    // The interstitial placeholder covers the screen.
    bool isInterstitialShown() const;

private:
    host::HeadlessTarget& target_;
};

// Where `node` stands among the shown nodes of its name (1 for the first in
// reading order), as `press NAME N` counts; 0 when it is not shown.
int readingOrderOf(const std::vector<engine::ShownNode>& shown, const engine::Node* node);

} // namespace autoplay
