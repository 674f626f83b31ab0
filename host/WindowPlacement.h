#pragma once
// Where the game window opens: where the player left it last time (the file
// "window.txt" in the writable directory), else a portrait 9:16 window that
// fits the display's usable area with its title bar; --window-size wins
// over both.

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct WindowPlacement {
    // x, y: the window's top left with its title bar (where the window
    // manager puts the frame); w, h: the drawing area. Screen points.
    ScreenRect frame;
    bool hasPosition = false; // false: the system centres it
};

inline constexpr const char* kWindowPlacementFileName = "window.txt";
// What the window manager adds above the drawing area, at most, on common desktops.
inline constexpr int kTitleBarAllowance = 40;
inline constexpr int kSmallestWindowSide = 160;

// The largest 9:16 drawing area that fits in `usable` with a title bar on
// top, centred there.
WindowPlacement fitToScreen(const ScreenRect& usable);

// The saved placement if it is readable and still shows its title bar on
// one of the displays; nothing otherwise (a bad file is logged, never fatal).
std::optional<WindowPlacement> readWindowPlacement(const std::string& path, const std::vector<ScreenRect>& displays);
bool writeWindowPlacement(const std::string& path, const ScreenRect& frame);

} // namespace host
