#pragma once
// What the host runs while the game's own application object is not built:
// a portrait design resolution and an empty scene that says so, with the
// same lifecycle a game has (the engine and audio pause in the background).

#include "engine/core/Application.h"

namespace host {

class PlaceholderApplication : public engine::Application {
public:
    static constexpr const char* kMessage = "Velune \xe2\x80\x94 the room is not built yet";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace host
