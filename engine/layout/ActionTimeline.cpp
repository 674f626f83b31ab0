/*
 * Turns a parsed timeline description into typed key tracks and writes their values to the nodes
 * under a target, frame by frame. create converts and checks the text once, startWithTarget binds
 * each track to a node by name, and play or gotoFrameAndPlay gives player_ a range of frames.
 * player_ calls back into showFrame, which applies the bound tracks and then reports the events of
 * that frame. Until a target is set, and again after stop, the tracks have no nodes and a frame
 * changes nothing.
 */
#include "engine/layout/ActionTimeline.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Property = ActionTimeline::Property;
using Easing = ActionTimeline::Easing;

// [SECTION] Reading a timeline

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"position", Property::Position}, {"scale", Property::Scale},     {"rotation", Property::Rotation},
    {"opacity", Property::Opacity},   {"color", Property::Color},     {"visible", Property::Visible},
    {"image", Property::Image},       {"frame", Property::Frame},
};

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", Easing::Linear},       {"step", Easing::Step},         {"sineIn", Easing::SineIn},
    {"sineOut", Easing::SineOut},     {"sineInOut", Easing::SineInOut}, {"quadIn", Easing::QuadIn},
    {"quadOut", Easing::QuadOut},     {"quadInOut", Easing::QuadInOut}, {"cubicIn", Easing::CubicIn},
    {"cubicOut", Easing::CubicOut},   {"cubicInOut", Easing::CubicInOut}, {"backOut", Easing::BackOut},
};

// These properties jump from key to key instead of blending, so a key's easing has no effect on
// them.
bool switched(Property p) { return p == Property::Visible || p == Property::Image || p == Property::Frame; }

// Each property fills one member of the value: pair for position and scale, pair.x alone for
// rotation and opacity, then color, flag or text. tween and applyTrack read the same member back,
// so a new property must be added in all three. False makes create give up the whole timeline.
bool parseValue(Property property, const std::string& text, ActionTimeline::Value& out) {
    switch (property) {
    case Property::Position: return parseLayoutPair(text, out.pair);
    case Property::Scale: return parseLayoutScale(text, out.pair);
    case Property::Rotation: return parseLayoutNumber(text, out.pair.x);
    case Property::Opacity: return parseLayoutNumber(text, out.pair.x) && out.pair.x >= 0 && out.pair.x <= 255;
    case Property::Color: {
        Color4B c;
        if (!parseLayoutColor(text, c)) return false;
        // Only the three colour channels are kept; a parsed alpha is dropped, as opacity is a
        // property of its own.
        out.color = {c.r, c.g, c.b};
        return true;
    }
    case Property::Visible: return parseLayoutBool(text, out.flag);
    case Property::Image:
    case Property::Frame: out.text = text; return !text.empty();
    }
    return false;
}

float lerpChannel(std::uint8_t a, std::uint8_t b, float t) { return static_cast<float>(a) + (static_cast<float>(b) - a) * t; }

} // namespace

// Maps the share of time passed between two keys to the share of the change to apply. Step stays
// at 0, which holds the earlier key's value until the next key's own frame, where tween starts
// from that next key.
float applyEasing(Easing easing, float t) {
    const float pi = std::numbers::pi_v<float>;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::Step: return 0;
    case Easing::SineIn: return 1 - std::cos(t * pi / 2);
    case Easing::SineOut: return std::sin(t * pi / 2);
    case Easing::SineInOut: return -(std::cos(pi * t) - 1) / 2;
    case Easing::QuadIn: return t * t;
    case Easing::QuadOut: return 1 - (1 - t) * (1 - t);
    // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Easing::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Easing::CubicIn: return t * t * t;
    case Easing::CubicOut: return 1 - std::pow(1 - t, 3.0f);
    case Easing::CubicInOut: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // Rises above 1 before settling there: t = 0.5 gives about 1.09, so a position passes its next
    // key and comes back.
    case Easing::BackOut: {
        const float c1 = 1.70158f;
        const float c3 = c1 + 1;
        return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    }
    return t;
}

// The handlers are looked up when a frame is shown, not captured here, so one set later still
// takes effect.
ActionTimeline::ActionTimeline() {
    player_.onFrame = [this](int frame) { showFrame(frame); };
    player_.onLastFrame = [this] {
        if (lastFrame_) lastFrame_();
    };
}

// Builds the whole timeline or nothing: the first unknown easing or property, bad value or missing
// image is logged with its line, and an empty handle is returned.
RefPtr<ActionTimeline> ActionTimeline::create(const LayoutTimelineDesc& desc, const std::string& fileName) {
    auto timeline = makeRef<ActionTimeline>();
    timeline->fileName_ = fileName;
    timeline->duration_ = desc.duration;
    timeline->player_.setFps(desc.fps);
    // If a name comes twice, the later range replaces the earlier one.
    for (const auto& a : desc.animations) timeline->animations_[a.name] = {a.firstFrame, a.lastFrame};
    for (const auto& trackDesc : desc.tracks) {
        Track track;
        track.nodeName = trackDesc.nodeName;
        track.line = trackDesc.line;
        for (const auto& keyDesc : trackDesc.keys) {
            Easing easing = Easing::Linear;
            if (!keyDesc.easing.empty()) {
                auto it = std::find_if(std::begin(kEasings), std::end(kEasings),
                                       [&](const auto& e) { return e.first == keyDesc.easing; });
                if (it == std::end(kEasings)) {
                    logError(layoutError(fileName, keyDesc.line, track.nodeName, "unknown easing \"" + keyDesc.easing + "\""));
                    return {};
                }
                easing = it->second;
            }
            // One described key may set several properties, and each goes to its own property
            // track. If frame 0 sets position and opacity and frame 10 only position, position
            // gets two keys and opacity one, which then holds throughout.
            for (const auto& v : keyDesc.values) {
                auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                                       [&](const auto& p) { return p.first == v.key; });
                Key key;
                key.frame = keyDesc.frame;
                key.easing = easing;
                // The end check comes first, so parseValue is not reached with an iterator that
                // points at no property.
                if (it == std::end(kProperties) || !parseValue(it->second, v.value, key.value)) {
                    logError(layoutError(fileName, keyDesc.line, track.nodeName,
                                         it == std::end(kProperties) ? "no key property \"" + v.key + "\""
                                                                     : "bad value " + v.key + "=" + v.value));
                    return {};
                }
                auto existing = std::find_if(track.properties.begin(), track.properties.end(),
                                             [&](const PropertyTrack& p) { return p.property == it->second; });
                if (existing == track.properties.end()) {
                    track.properties.push_back({it->second, {}, {}});
                    // push_back may move the storage, so the iterator is taken anew. A property
                    // track is added only for a key about to be stored, so none stays empty; tween
                    // and tweenedAt rely on that when they read the first key.
                    existing = track.properties.end() - 1;
                }
                if (it->second == Property::Image && !FileUtils::instance().isFileExist(key.value.text)) {
                    logError(layoutError(fileName, keyDesc.line, track.nodeName, "missing image " + key.value.text));
                    return {};
                }
                existing->keys.push_back(std::move(key));
            }
        }
        for (auto& p : track.properties) {
            // The binary searches during playback need the keys in frame order. Being stable, the
            // sort leaves keys of the same frame in file order, and the last of them wins from
            // that frame on.
            std::stable_sort(p.keys.begin(), p.keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
        }
        for (const auto& e : trackDesc.events) track.events.push_back({e.frame, e.name});
        timeline->tracks_.push_back(std::move(track));
    }
    return timeline;
}

namespace {
// The node a track names: the target itself or its first descendant of that name.
Node* findTrackNode(Node& target, const std::string& name) {
    if (target.getName() == name) return &target;
    return target.find("//" + name);
}
} // namespace

// [SECTION] Playing it on a node

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (Track& track : tracks_) {
        // Names are resolved once per start, so a node added or renamed later is not picked up
        // until the next start. A track without a node is logged and skipped while the others
        // play.
        track.node = target != nullptr ? findTrackNode(*target, track.nodeName) : nullptr;
        if (target != nullptr && track.node == nullptr) {
            logError(layoutError(fileName_, track.line, track.nodeName, "the timeline's track finds no such node"));
        }
    }
}

void ActionTimeline::stop() {
    // Without nodes, a frame shown after this neither changes anything nor sends events.
    for (Track& track : tracks_) track.node = nullptr;
    Action::stop();
}

// An unknown name is logged and leaves the current playback as it was.
bool ActionTimeline::play(const std::string& animationName, bool loop) {
    auto it = animations_.find(animationName);
    if (it == animations_.end()) {
        logError(fileName_ + ": no animation \"" + animationName + "\"");
        return false;
    }
    currentAnimation_ = animationName;
    player_.play(it->second.first, it->second.second, loop);
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int first, int last, bool loop) {
    // A bare frame range belongs to no named animation.
    currentAnimation_.clear();
    player_.play(first, last, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame) { player_.gotoFrameAndPause(frame); }

void ActionTimeline::showFrame(int frame) {
    for (Track& track : tracks_) {
        if (track.node != nullptr) applyTrack(track, frame);
    }
    if (!frameEvent_) return;
    // Values first, then events: a handler sees the nodes as this frame shows them.
    RefPtr<ActionTimeline> hold = retained(this);
    // A handler may drop the last outside reference to this timeline, and hold keeps tracks_ alive
    // for the rest of the loop. It may also call stop, which is why the node is tested again for
    // each event.
    for (const Track& track : tracks_) {
        for (const Event& e : track.events) {
            if (e.frame == frame && track.node != nullptr) frameEvent_({e.name, track.node, frame});
        }
    }
}

namespace {

// A tweened property's value at a frame: the last key at or before the frame
// eased towards the next one.
ActionTimeline::Tweened tween(const ActionTimeline::PropertyTrack& p, int frame) {
    using Key = ActionTimeline::Key;
    // Finds the first key after the frame; the one before it is where the blend starts. With keys
    // at 10 and 20, frame 15 blends from 10 to 20 at t = 0.5, and frame 20 already starts from the
    // second key. Before the first key or after the last there is nothing to blend towards, so the
    // nearest key's value holds.
    auto next = std::upper_bound(p.keys.begin(), p.keys.end(), frame, [](int f, const Key& k) { return f < k.frame; });
    const Key& from = next == p.keys.begin() ? *next : *(next - 1);
    const Key* to = (next == p.keys.begin() || next == p.keys.end()) ? nullptr : &*next;
    float t = 0;
    if (to != nullptr) {
        // The divisor is at least 1: upper_bound steps past every key at or before the frame, so
        // the next key is strictly later than this one.
        t = applyEasing(from.easing, static_cast<float>(frame - from.frame) / static_cast<float>(to->frame - from.frame));
    }
    const ActionTimeline::Value& a = from.value;
    const ActionTimeline::Value& b = to != nullptr ? to->value : from.value;
    ActionTimeline::Tweened v;
    switch (p.property) {
    case Property::Position: v.pair = lerp(a.pair, b.pair, t); break;
    case Property::Scale: v.pair = {lerp(a.pair.x, b.pair.x, t), lerp(a.pair.y, b.pair.y, t)}; break;
    case Property::Rotation: v.pair.x = lerp(a.pair.x, b.pair.x, t); break;
    // Opacity is blended as a float and rounded only here: halfway from 0 to 255 is 127.5, which
    // becomes 128.
    case Property::Opacity: v.opacity = static_cast<std::uint8_t>(std::lround(lerp(a.pair.x, b.pair.x, t))); break;
    case Property::Color:
        v.color = {static_cast<std::uint8_t>(std::lround(lerpChannel(a.color.r, b.color.r, t))),
                   static_cast<std::uint8_t>(std::lround(lerpChannel(a.color.g, b.color.g, t))),
                   static_cast<std::uint8_t>(std::lround(lerpChannel(a.color.b, b.color.b, t)))};
        break;
    default: break;
    }
    // Tells tweenedAt that this slot is filled.
    v.known = true;
    return v;
}

// The same, remembered for the frames between the first and the last key.
const ActionTimeline::Tweened& tweenedAt(ActionTimeline::PropertyTrack& p, int frame, ActionTimeline::Tweened& scratch) {
    // The table has one slot per frame: keys from 10 to 30 need 21, and frame 15 uses slot 5.
    // Slots are filled on first use, so a loop does not compute them again, and the keys must not
    // change once playback has begun. Frames outside the range go into the caller's scratch, which
    // must outlive the returned reference.
    const int first = p.keys.front().frame, last = p.keys.back().frame;
    if (frame < first || frame > last) return scratch = tween(p, frame);
    if (p.tweened.empty()) p.tweened.resize(static_cast<std::size_t>(last - first) + 1);
    ActionTimeline::Tweened& known = p.tweened[static_cast<std::size_t>(frame - first)];
    if (!known.known) known = tween(p, frame);
    return known;
}

} // namespace

// Expects a bound node; showFrame tests for it before calling.
void ActionTimeline::applyTrack(Track& track, int frame) {
    Node& node = *track.node;
    for (PropertyTrack& p : track.properties) {
        if (!switched(p.property)) {
            Tweened scratch;
            const Tweened& v = tweenedAt(p, frame, scratch);
            switch (p.property) {
            case Property::Position: node.setPosition(v.pair); break;
            case Property::Scale: node.setScale(v.pair.x, v.pair.y); break;
            case Property::Rotation: node.setRotation(v.pair.x); break;
            case Property::Opacity: node.setOpacity(v.opacity); break;
            case Property::Color: node.setColor(v.color); break;
            default: break;
            }
            continue;
        }
        // The last key at or before the frame.
        auto next = std::upper_bound(p.keys.begin(), p.keys.end(), frame,
                                     [](int f, const Key& k) { return f < k.frame; });
        // Before the first key, the first key's value applies.
        const Value& a = (next == p.keys.begin() ? *next : *(next - 1)).value;
        switch (p.property) {
        case Property::Visible: node.setVisible(a.flag); break;
        case Property::Image:
            // Each kind of node is asked for its current file first, so an image is loaded only
            // when it differs and not on every frame. Other kinds of node are left alone.
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
                if (sprite->getResourceName() != a.text) sprite->setTexture(a.text);
            } else if (auto* view = dynamic_cast<ImageView*>(&node)) {
                if (view->getRenderFile() != a.text) view->loadTexture(a.text);
            } else if (auto* button = dynamic_cast<Button*>(&node)) {
                if (button->getNormalFile() != a.text) button->loadTextureNormal(a.text);
            }
            break;
        case Property::Frame:
            // Only a sprite takes a frame name, and again only when it differs from the current
            // one.
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getResourceName() != a.text) {
                sprite->setSpriteFrame(a.text);
            }
            break;
        default: break;
        }
    }
}

} // namespace engine
