#pragma once
// The game pads plugged in, opened as SDL game controllers as they come
// (SDL reports those already there when its game controller part starts)
// and closed as they go, so pads can come and go while the game runs.

#include <SDL_gamecontroller.h>

#include <map>

namespace host {

class GamepadDevices {
public:
    GamepadDevices() = default;
    ~GamepadDevices();
    GamepadDevices(const GamepadDevices&) = delete;
    GamepadDevices& operator=(const GamepadDevices&) = delete;

    // A pad was plugged in (SDL's device index); one log line when it
    // cannot be opened.
    void added(int deviceIndex);
    // A pad went (SDL's instance id); true when it was one of ours.
    bool removed(SDL_JoystickID instance);
    bool empty() const { return pads_.empty(); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

} // namespace host
