/*
 * Owns the open SDL controllers, keyed by instance id: added opens and stores one, removed closes
 * and forgets it, and the destructor closes those left.
 */
#include "host/GamepadDevices.h"

#include "engine/base/Log.h"

#include <string>

namespace host {

GamepadDevices::~GamepadDevices() {
    for (const auto& [instance, pad] : pads_) SDL_GameControllerClose(pad);
}

void GamepadDevices::added(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        engine::logWarning(std::string("a game pad was plugged in but could not be opened: ") + SDL_GetError());
        return;
    }
    // Device indices shift as pads come and go; the instance id stays with the pad, and removed is
    // given that id.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL may report a pad twice (once at start, once as added): keep one.
    if (pads_.contains(instance)) {
        // SDL counts the opens of a controller, so this undoes only the second one and the stored
        // pointer stays valid.
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[instance] = pad;
    const char* name = SDL_GameControllerName(pad);
    engine::logInfo(std::string("game pad plugged in: ") + (name ? name : "(no name)"));
}

bool GamepadDevices::removed(SDL_JoystickID instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return false;
    SDL_GameControllerClose(found->second);
    pads_.erase(found);
    engine::logInfo("game pad unplugged");
    return true;
}

} // namespace host
