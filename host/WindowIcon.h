#pragma once
// The window's own icon (its title bar, the task bar, Alt+Tab): the game's
// icon, drawn with the rest of the content into the data folder.

#include <SDL_surface.h>
#include <SDL_video.h>

#include <memory>
#include <string>

namespace host {

inline constexpr const char* kWindowIconFile = "image_ext/desktop/window_icon.png";

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture at `path`; nothing (and one warning) when it cannot be read.
SurfacePtr loadWindowIcon(const std::string& path);
// Gives the window the icon from the content folder `dataDir`; without it
// the window keeps the system's.
void setWindowIcon(SDL_Window* window, const std::string& dataDir);

} // namespace host
