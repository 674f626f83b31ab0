#include "room/DreamCycle.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "model/DreamParameters.h"
#include "model/GameData.h"
#include "util/AudioManager.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

const char* const kFlashingSound = "sound/se/flashing.wav";
const char* const kOmenAnimation = "animation";

// The pictures by dreamImageIndex, under "image_ext/dream/".
constexpr std::array<const char*, 12> kDreamImageFiles{
    "dream_tsuna.png", "dream_sushi.png",  "dream_steak.png",   "dream_mouse.png",
    "dream_fish.png",  "dream_birds.png",  "dream_kedama.png",  "dream_hurin.png",
    "dream_kotatsu.png", "dream_ninja.png", "dream_houki.png",  "dream_roket.png",
};

GameData::GameRulesData& dreamData() { return getGameData().gameRulesData; }

// Seconds from the start of the dream clock to the next regular dream.
double drawDreamAppearTime() {
    const float u = engine::randomFloat(0.0f, 1.0f);
    return GameData::kDreamAppearTimeMin + (GameData::kDreamAppearTimeMax - GameData::kDreamAppearTimeMin) * u;
}

// A fresh run of a clock from now.
void startClock(GameRules::Stopwatch& clock, double duration) {
    clock.duration = duration;
    clock.restart(engine::Clock::now());
}

// Brings the clock up to now; true once it has run its duration.
bool hasRunOut(GameRules::Stopwatch& clock) {
    clock.update();
    return clock.isExpired();
}

} // namespace

void DreamCycle::init(GameRules* rules, Nodes nodes, CatPointsFunc catPoints) {
    rules_ = rules;
    nodes_ = std::move(nodes);
    catPoints_ = std::move(catPoints);
    createStates();
    machine_.setNext(kDreamStateIdle);
    // Hidden until a dream comes, it already stands where it will rise.
    placeBalloon();
}

int DreamCycle::getState() const {
    const util::StateMachine::State* current = machine_.currentState();
    return current ? current->getId() : -1;
}

void DreamCycle::createStates() {
    using State = util::StateMachine::State;
    State& idle = machine_.createState(kDreamStateIdle);
    idle.setOnEnter([this](State*) { enterIdle(); });
    idle.setOnUpdate([this](float) { updateIdle(); });

    State& omen = machine_.createState(kDreamStateOmen);
    omen.setOnEnter([this](State*) { enterOmen(); });
    omen.setOnUpdate([this](float) { updateOmen(); });
    omen.setOnExit([this] { exitOmen(); });

    State& appear = machine_.createState(kDreamStateAppear);
    appear.setOnEnter([this](State*) { enterAppear(); });
    appear.setOnUpdate([this](float) { placeBalloon(); });

    State& wait = machine_.createState(kDreamStateWait);
    wait.setOnEnter([this](State*) { enterWait(); });
    wait.setOnUpdate([this](float) { updateWait(); });
    wait.setOnExit([] { dreamData().isDreamAppearTimeRenew = false; });

    State& timeout = machine_.createState(kDreamStateTimeout);
    timeout.setOnEnter([this](State*) { nodes_.balloonTimeline->play("out", false); });

    State& tapped = machine_.createState(kDreamStateTapped);
    tapped.setOnEnter([this](State*) { nodes_.balloonTimeline->play("tap_out", false); });

    State& end = machine_.createState(kDreamStateEnd);
    end.setOnEnter([this](State*) { enterEnd(); });
    end.setOnUpdate([this](float) { machine_.setNext(kDreamStateIdle); });
}

void DreamCycle::onBalloonAnimationEnd() {
    switch (getState()) {
    case kDreamStateTimeout:
    case kDreamStateTapped:
        machine_.setNext(kDreamStateEnd);
        break;
    case kDreamStateAppear:
        machine_.setNext(kDreamStateWait);
        break;
    default:
        break;  // each pass of "loop" while waiting changes nothing
    }
}

// [SECTION] Idle: the dream clock

void DreamCycle::enterIdle() {
    nodes_.omen->setVisible(false);
    nodes_.balloon->setVisible(false);
    GameData::GameRulesData& data = dreamData();
    GameRules::Stopwatch& clock = rules_->dreamTime;
    if (data.isDreamTapAppear) {
        // A dream brought on by tapping has ended: the regular schedule
        // carries on where it stood.
        data.isDreamTapAppear = false;
        if (data.dreamElapsedTime == 0) {
            data.dreamElapsedTime = clock.elapsed;
        }
    } else {
        // The game was left while a balloon waited: that dream is gone.
        if (data.isDreamAppearTimeRenew) {
            data.isDreamAppearTimeRenew = false;
            data.dreamAppearTime = drawDreamAppearTime();
        }
        if (!data.isDreamTimer) {
            data.dreamElapsedTime = 0;
        }
    }
    // The omen comes first, so the clock runs out that much earlier.
    clock.duration = std::max(0.0, data.dreamAppearTime - GameData::kDreamOmenPreviousTime);
    clock.resume(data.dreamElapsedTime);
    data.isDreamTimer = true;
}

void DreamCycle::updateIdle() {
    if (hasRunOut(rules_->dreamTime) || dreamData().isDreamTapAppear) {
        machine_.setNext(kDreamStateOmen);
    }
}

// [SECTION] Omen

void DreamCycle::enterOmen() {
    startClock(rules_->dreamOmenTime, GameData::kDreamOmenPreviousTime);
    nodes_.omen->setVisible(true);
    placeOmen();
    nodes_.omenTimeline->play(kOmenAnimation, false);
    // Unloaded first so that the flash always starts from its beginning.
    util::AudioManager& audio = util::AudioManager::instance();
    audio.unloadSE(kFlashingSound);
    audio.playSE(kFlashingSound, false);
}

void DreamCycle::updateOmen() {
    placeOmen();
    if (hasRunOut(rules_->dreamOmenTime)) {
        machine_.setNext(kDreamStateAppear);
    }
}

void DreamCycle::exitOmen() {
    dreamData().isDreamTimer = false;
    nodes_.omen->setVisible(false);
}

// [SECTION] The balloon

void DreamCycle::enterAppear() {
    setDreamParam();
    const int index = dreamData().dreamImageIndex;
    if (index >= 0 && index < static_cast<int>(kDreamImageFiles.size()) && nodes_.balloonPicture != nullptr) {
        nodes_.balloonPicture->setTexture(std::string("image_ext/dream/") + kDreamImageFiles[static_cast<std::size_t>(index)]);
    }
    nodes_.balloonTimeline->play("in", false);
    nodes_.balloon->setVisible(true);
    placeBalloon();
}

void DreamCycle::enterWait() {
    nodes_.balloon->setVisible(true);  // a waiting balloon is on screen, however it came to wait
    nodes_.balloonTimeline->play("loop", true);
    placeBalloon();
    dreamData().isDreamAppearTimeRenew = true;
    startClock(rules_->dreamWaitTime, GameData::kDreamWaitTime);
}

void DreamCycle::updateWait() {
    placeBalloon();
    if (hasRunOut(rules_->dreamWaitTime)) {
        machine_.setNext(kDreamStateTimeout);
    }
}

void DreamCycle::enterEnd() {
    nodes_.balloon->setVisible(false);
    GameData::GameRulesData& data = dreamData();
    if (!data.isDreamTapAppear) {
        data.dreamAppearTime = drawDreamAppearTime();
    }
}

// The node goes where the point's own origin is in the world, in the
// coordinates of the node's parent.
void DreamCycle::placeAt(engine::Node* node, engine::Node* point) const {
    if (point == nullptr) {
        return;
    }
    const engine::Vec2 world = point->convertToWorldSpace({});
    const engine::Node* parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}
