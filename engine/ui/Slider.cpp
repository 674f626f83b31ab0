/*
 * Turns a touch position or a key step into a value from 0 to 1 and places the knob to match.
 * Touches go through slideTo and keys through stepByKey; both call setValue, which moves the knob
 * silently, then compare old and new values to decide whether to call the changed callback.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

RefPtr<Slider> Slider::create(const std::string& track, const std::string& knob) {
    auto slider = makeRef<Slider>();
    if (!slider->initWith(track, knob)) return nullptr;
    return slider;
}

bool Slider::initWith(const std::string& track, const std::string& knob) {
    auto trackSprite = Sprite::create(track);
    auto knobSprite = Sprite::create(knob);
    if (!trackSprite || !knobSprite) return false;  // the sprite has said which
    trackSprite->setName("track");
    knobSprite->setName("knob");
    const Size size = trackSprite->getContentSize();
    // The widget takes the track's size, which sets both the area that takes touches and the width
    // that slideTo divides by.
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    trackSprite->setPosition({size.width / 2, size.height / 2});
    addChild(trackSprite);
    knob_ = knobSprite.get();
    addChild(knobSprite);
    setTouchEnabled(true);
    setKeyboardFocusable(true);
    placeKnob();
    return true;
}

void Slider::setValue(float value) {
    // NaN would pass through clamp unchanged, so any value that isn't finite becomes 0.
    value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    placeKnob();
}

void Slider::placeKnob() {
    const Size size = getContentSize();
    if (knob_ != nullptr) knob_->setPosition({size.width * value_, size.height / 2});
}

// The knob follows the finger along the track, held at its ends.
void Slider::slideTo(Vec2 worldPoint) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    const float before = value_;
    // On a track 200 wide, a touch at x 50 gives 0.25; one beyond either end is clamped by
    // setValue.
    setValue(convertToNodeSpace(worldPoint).x / width);
    if (value_ != before && changed_) changed_(value_);
}

void Slider::stepByKey(int steps) {
    // From 0.34, one step up gives round(4.4) tenths, so 0.4, and one step down gives 0.2. At an
    // end the value stays and no change is called, but Ended is still reported.
    const float before = value_;
    // On a whole tenth, however a finger left it.
    setValue(std::round(value_ / kKeyStep + static_cast<float>(steps)) * kKeyStep);
    if (value_ != before && changed_) changed_(value_);
    report(TouchEventType::Ended);
}

bool Slider::handleTouchBegan(Touch* touch) {
    if (!Widget::handleTouchBegan(touch)) return false;
    slideTo(touch->getLocation());
    return true;
}

void Slider::handleTouchMoved(Touch* touch) {
    Widget::handleTouchMoved(touch);
    slideTo(touch->getLocation());
}

} // namespace engine
