#pragma once
// The animations of a layout file, run as an action on the layout's root.
// Each track animates one node of the tree (found by name when the timeline
// starts on its node); named animations are frame ranges of the one
// timeline. See docs/layout-format.md for keys, easing and events.
//
//     auto node = LayoutReader::createNode("cs/common/cat05.csb");
//     auto timeline = LayoutReader::createTimeline("cs/common/cat05.csb");
//     timeline->setFrameEventCallFunc([](const TimelineFrameEvent& e) { ... });
//     node->runAction(timeline);
//     timeline->play("idol_joy", true);

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/TimelinePlayer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Node;

struct TimelineFrameEvent {
    std::string name;
    Node* node = nullptr;  // the node of the event's track
    int frame = 0;
};

class ActionTimeline : public Action {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Image, Frame };
    enum class Easing { Linear, Step, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut,
                        CubicInOut, BackOut };

    struct Value {
        Vec2 pair;        // position, scale; x holds rotation and opacity
        Color3B color;
        bool flag = true;
        std::string text;  // image file or frame name
    };
    struct Key {
        int frame = 0;
        Value value;
        Easing easing = Easing::Linear;
    };
    // A tweened property's value at one frame, as applyTrack works it out.
    struct Tweened {
        Vec2 pair;             // position, scale; x holds rotation
        Color3B color;
        std::uint8_t opacity = 0;
        bool known = false;
    };
    struct PropertyTrack {
        Property property = Property::Position;
        std::vector<Key> keys;  // by frame
        // The values of the frames between its first and last key, each
        // worked out the first time it shows: a looping animation shows the
        // same frames over and over (the cat grooming all day), and easing
        // them again each time was most of a headless day's work.
        std::vector<Tweened> tweened;
    };
    struct Event {
        int frame = 0;
        std::string name;
    };
    struct Track {
        std::string nodeName;
        int line = 0;
        std::vector<PropertyTrack> properties;
        std::vector<Event> events;
        Node* node = nullptr;  // bound when the timeline starts on its target
    };

    // Checks and compiles a parsed timeline; null (one log line naming the
    // file, line and node) when a key or animation is bad.
    static RefPtr<ActionTimeline> create(const LayoutTimelineDesc& desc, const std::string& fileName);

    // Plays a named animation; false (logged) when there is none.
    bool play(const std::string& animationName, bool loop);
    bool hasAnimation(const std::string& animationName) const { return animations_.count(animationName) != 0; }
    const std::string& getCurrentAnimationName() const { return currentAnimation_; }
    void gotoFrameAndPlay(int first, int last, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { player_.pause(); }
    void resume() { player_.resume(); }
    bool isPlaying() const { return player_.isPlaying(); }
    bool isLooping() const { return player_.isLooping(); }

    int getCurrentFrame() const { return player_.currentFrame(); }
    int getStartFrame() const { return player_.firstFrame(); }
    int getEndFrame() const { return player_.lastFrame(); }
    int getDuration() const { return duration_; }
    float getFps() const { return player_.fps(); }

    void setLastFrameCallFunc(std::function<void()> callback) { lastFrame_ = std::move(callback); }
    void setFrameEventCallFunc(std::function<void(const TimelineFrameEvent&)> callback) {
        frameEvent_ = std::move(callback);
    }

    // Action
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { player_.advance(dt); }
    bool isDone() const override { return false; }

    ActionTimeline();

private:
    void showFrame(int frame);
    void applyTrack(Track& track, int frame);

    TimelinePlayer player_;
    int duration_ = 0;
    std::string fileName_;
    std::map<std::string, std::pair<int, int>> animations_;
    std::vector<Track> tracks_;
    std::string currentAnimation_;
    std::function<void()> lastFrame_;
    std::function<void(const TimelineFrameEvent&)> frameEvent_;
};

// The eased fraction of an easing at t in 0..1.
float applyEasing(ActionTimeline::Easing easing, float t);

} // namespace engine
