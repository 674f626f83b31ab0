/*
 * Acts on the game by writing script lines and reads back which named nodes are shown. The action
 * methods only format their arguments; play is the one place where a line is parsed, run and, on
 * failure, logged. The gestures are built from such lines too. The listings are taken afresh from
 * the running scene at each call, so one taken before an action can be out of date after it.
 */
#include "ScreenDriver.h"

#include "host/HeadlessScript.h"
#include "host/ScriptRunner.h"
#include "host/ShownNodesJson.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <cmath>
#include <sstream>

namespace autoplay {
namespace {

std::string number(double value) {
    std::ostringstream out;
    out << std::lround(value);
    return out.str();
}

std::string point(engine::Vec2 at) { return number(at.x) + " " + number(at.y); }

} // namespace

bool ScreenDriver::play(const std::string& line) {
    const host::ParsedLine parsed = host::parseScriptLine(line);
    // A line can also parse without an error and hold no command; it is refused too, because the
    // call below dereferences the command.
    if (!parsed.error.empty() || !parsed.command) {
        engine::logError("velune-autoplay: cannot read the line \"" + line + "\": " + parsed.error);
        return false;
    }
    if (const host::CommandOutcome outcome = host::runCommand(*parsed.command, target_); !outcome) {
        engine::logError("velune-autoplay: \"" + line + "\": " + outcome.error);
        return false;
    }
    return true;
}

bool ScreenDriver::press(const std::string& name, int n) { return play("press " + name + " " + std::to_string(n)); }
bool ScreenDriver::advance(double seconds) { return play("advance " + std::to_string(seconds)); }
bool ScreenDriver::frames(int count) { return play("frames " + std::to_string(count)); }
bool ScreenDriver::away(double seconds) { return play("away " + std::to_string(seconds)); }
bool ScreenDriver::screenshot(const std::string& file) { return play("screenshot " + file); }

bool ScreenDriver::dragAndHold(engine::Vec2 from, engine::Vec2 to, int steps) {
    constexpr int kRestFrames = 8;
    bool ok = play("down " + point(from));
    // One frame runs before each move, so the drag is spread over frames. With 4 steps t goes
    // 0.25, 0.5, 0.75, 1, ending exactly on the target.
    for (int i = 1; ok && i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        ok = frames(1) && play("move " + point(from + (to - from) * t));
    }
    // The rest frames pass with the finger still down; lifting straight after the last move could
    // fling the list.
    return ok && frames(kRestFrames) && play("up " + point(to));
}

bool ScreenDriver::sweep(engine::Vec2 from, engine::Vec2 to, int steps) {
    return play("drag " + point(from) + " " + point(to) + " " + std::to_string(steps));
}

// [SECTION] What is shown

std::vector<engine::ShownNode> ScreenDriver::shown() const {
    const engine::Director& director = engine::Director::instance();
    return engine::findShownNamedNodes(director.getRunningScene(), {{0.0f, 0.0f}, director.getDesignResolutionSize()});
}

std::optional<engine::ShownNode> ScreenDriver::find(const std::string& name, int n) const {
    const engine::Director& director = engine::Director::instance();
    return engine::findShownNode(director.getRunningScene(), {{0.0f, 0.0f}, director.getDesignResolutionSize()}, name,
                                 n);
}

bool ScreenDriver::isInterstitialShown() const {
    return target_.findShownNode(host::kInterstitialName, 1).has_value();
}

int readingOrderOf(const std::vector<engine::ShownNode>& shown, const engine::Node* node) {
    int order = 0;
    for (const engine::ShownNode& entry : shown) {
        // Only nodes of the same name raise the count, and the pointer picks the one meant: the
        // second "button_buy" gives 2 whatever other names stand between. The node must still
        // exist, since its name is read.
        if (entry.node->getName() != node->getName()) continue;
        ++order;
        if (entry.node == node) return order;
    }
    return 0;
}

} // namespace autoplay
