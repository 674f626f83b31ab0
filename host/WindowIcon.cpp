/*
 * Loads the icon with SDL_image and gives it to SDL, which copies the picture, so the surface can
 * be freed as soon as it is set.
 */
#include "host/WindowIcon.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

namespace host {

SurfacePtr loadWindowIcon(const std::string& path) {
    SurfacePtr icon(IMG_Load(path.c_str()));
    if (!icon) engine::logWarning("window icon: cannot read " + path + ": " + IMG_GetError());
    return icon;
}

void setWindowIcon(SDL_Window* window, const std::string& dataDir) {
    if (const SurfacePtr icon = loadWindowIcon(dataDir + "/" + kWindowIconFile)) SDL_SetWindowIcon(window, icon.get());
}

} // namespace host
