#pragma once
// The root layer of the game scene. It owns the rules record, builds the
// room under the heads-up display, plays the music, runs the boost and the
// tap-stock refill every frame, and answers the application's custom
// events: on background (and on an autosave, without the reminder) it stores its clocks and the room's hairballs into
// the game data and schedules the cleaning reminder; on foreground it
// restores the clocks and lets the room add what was produced while away;
// on the host activity's destruction and re-creation it finishes and
// re-creates the banner.
//
// The lifecycle event's user data is a `const std::string*` holding
// "onCreated" or "onDestroyed".

#include "room/GameRules.h"

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"

#include <string>

namespace engine {
class EventCustom;
class EventListenerCustom;
}  // namespace engine

class MainRoomLayer;
class MainUILayer;

class GameImplLayer : public engine::Layer {
public:
    static engine::RefPtr<GameImplLayer> create();

    // Registers the three listeners of the application's custom events.
    GameImplLayer();
    ~GameImplLayer() override;

    // False when the room cannot be built (logged).
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void initADG();
    // The clocks and the room's hairballs into the game data, then the
    // cleaning reminder.
    void saveSceneState();
    // The clocks and the room's hairballs into the game data, nothing else.
    void writeSceneState();
    void resumeSceneState();
    void onActivityLifecycleListener(engine::EventCustom* event);

    GameRules& getRules() { return rules_; }
    MainRoomLayer* getRoom() const { return room_; }
    MainUILayer* getMainUI() const { return mainUI_; }

private:
    void updateTapHairballRecovery();
    void scheduleCleaningReminder();

    GameRules rules_;
    MainRoomLayer* room_ = nullptr;
    MainUILayer* mainUI_ = nullptr;
    engine::RefPtr<engine::EventListenerCustom> backgroundListener_;
    engine::RefPtr<engine::EventListenerCustom> foregroundListener_;
    engine::RefPtr<engine::EventListenerCustom> autosaveListener_;
    engine::RefPtr<engine::EventListenerCustom> lifecycleListener_;
    bool isFinishedBanner_ = false;
};
