#pragma once
// A horizontal slider: a track picture with a knob picture over it (the
// children "track" and "knob"). A tap or a drag along the track moves the
// knob there; the value runs from 0 at the track's left end to 1 at its
// right, and each change is reported (and only a change). It takes the
// keyboard focus; the left and right arrows then step it by a tenth.

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;

class Slider : public Widget {
public:
    using ChangedCallback = std::function<void(float value)>;

    // Null (logged) when a picture does not exist.
    static RefPtr<Slider> create(const std::string& track, const std::string& knob);

    // Clamped to 0..1; moves the knob, reports nothing.
    void setValue(float value);
    float getValue() const { return value_; }
    void setChangedCallback(ChangedCallback callback) { changed_ = std::move(callback); }
    // An arrow key on the focused slider: the value moves `steps` tenths,
    // reported as a change and then as the end of a touch (as a finger's
    // slide ends, so what is told of it keeps the value).
    static constexpr float kKeyStep = 0.1f;
    void stepByKey(int steps);

    bool handleTouchBegan(Touch* touch) override;
    void handleTouchMoved(Touch* touch) override;

private:
    bool initWith(const std::string& track, const std::string& knob);
    void slideTo(Vec2 worldPoint);
    void placeKnob();

    Sprite* knob_ = nullptr;
    float value_ = 0;
    ChangedCallback changed_;
};

} // namespace engine
