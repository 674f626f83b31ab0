#pragma once
// What a headless script drives: the game with finger 0, a frame loop on the
// manual clock, the lifecycle, the shown nodes and the three outputs.

#include "host/HostKeys.h"

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace host {

class HeadlessTarget {
public:
    virtual ~HeadlessTarget() = default;

    // Design coordinates.
    virtual void touchDown(float x, float y) = 0;
    virtual void touchMove(float x, float y) = 0;
    virtual void touchUp(float x, float y) = 0;

    // One frame: the clock moves on by a sixtieth of a second, then the game
    // runs it.
    virtual void runFrame() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Time passes on the clock without frames (the game is away).
    virtual void passTime(double seconds) = 0;

    // A key of the desktop game (HostKeys.h); Quit is the window's close.
    virtual void pressKey(HostKey key) = 0;
    // The mouse wheel at a design point (notches away from the user positive).
    virtual void scrollWheel(float x, float y, float notches) = 0;
    // Ends the process at once, saving nothing, as a crash or `kill -9` would.
    [[noreturn]] virtual void killProcess() = 0;

    // Each false after one log line saying why.
    virtual bool screenshot(const std::string& file) = 0;
    virtual bool dump(const std::string& file) = 0;
    // The shown nodes that have a name, as JSON (engine/ui/ShownNodes.h).
    virtual bool writeUi(const std::string& file) = 0;

    // The centre of the n-th (from 1) shown node called `name`, in reading
    // order, in design coordinates; none when there is no such node.
    virtual std::optional<engine::Vec2> findShownNode(const std::string& name, int n) = 0;
};

} // namespace host
