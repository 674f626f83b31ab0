/*
 * Works out a default window rectangle, and saves and restores the last one as a line of four
 * integers. A read goes through checks for syntax, size and visibility on the given displays; the
 * first to fail returns nothing, which leaves the caller to pick a default.
 */
#include "host/WindowPlacement.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace host {
namespace {

// At least this much of the title bar must lie on a display for the player
// to grab the window.
constexpr int kGrabbableWidth = 64;

// The overlap is measured against one display at a time, so parts on two neighbours are not added
// up. With x = -400, w = 450 and a display starting at 0, right - left is 50, below 64, and that
// display does not count.
bool titleBarOnSomeDisplay(const ScreenRect& frame, const std::vector<ScreenRect>& displays) {
    for (const ScreenRect& d : displays) {
        const int left = std::max(frame.x, d.x), right = std::min(frame.x + frame.w, d.x + d.w);
        const bool barInside = frame.y >= d.y && frame.y + kTitleBarAllowance <= d.y + d.h;
        if (right - left >= kGrabbableWidth && barInside) return true;
    }
    return false;
}

} // namespace

WindowPlacement fitToScreen(const ScreenRect& usable) {
    // Height leads and width follows: a usable 1920x1040 gives 562x1000. If that is too wide,
    // width leads instead: 400x1000 first gives 540x960, then 400x711.
    int height = std::max(usable.h - kTitleBarAllowance, kSmallestWindowSide);
    int width = height * 9 / 16;
    if (width > usable.w) {
        width = std::max(usable.w, kSmallestWindowSide);
        height = width * 16 / 9;
    }
    WindowPlacement placement;
    placement.frame = {usable.x + (usable.w - width) / 2, usable.y + (usable.h - kTitleBarAllowance - height) / 2,
                       width, height};
    placement.hasPosition = true;
    return placement;
}

std::optional<WindowPlacement> readWindowPlacement(const std::string& path, const std::vector<ScreenRect>& displays) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt; // the first run: nothing to say
    const auto text = engine::readTextFile(path);
    if (!text) return std::nullopt; // logged
    std::istringstream in(*text);
    ScreenRect frame;
    std::string rest;
    // The read of `rest` has to fail: a fifth word makes the file as malformed as a missing
    // number.
    if (!(in >> frame.x >> frame.y >> frame.w >> frame.h) || (in >> rest)) {
        engine::logWarning(path + ":1: not \"X Y WIDTH HEIGHT\"; the window opens at its default place");
        return std::nullopt;
    }
    if (frame.w < kSmallestWindowSide || frame.h < kSmallestWindowSide || frame.w > 16384 || frame.h > 16384) {
        engine::logWarning(path + ":1: a window of " + std::to_string(frame.w) + "x" + std::to_string(frame.h) +
                           " is no size to open; the window opens at its default place");
        return std::nullopt;
    }
    if (!titleBarOnSomeDisplay(frame, displays)) {
        engine::logInfo(path + ": the last place is off every display now; the window opens at its default place");
        return std::nullopt;
    }
    return WindowPlacement{frame, true};
}

// The order of the numbers must match the reads in readWindowPlacement.
bool writeWindowPlacement(const std::string& path, const ScreenRect& frame) {
    return engine::writeFileAtomically(path, std::to_string(frame.x) + " " + std::to_string(frame.y) + " " +
                                                 std::to_string(frame.w) + " " + std::to_string(frame.h) + "\n");
}

} // namespace host
