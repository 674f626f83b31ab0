#pragma once
// A layer that turns raw touches into gestures: down, tap, single and double
// tap, hold, scroll, flick, swipe, drag, drag end, cancel and pinch. It keeps
// a short history per touch, judges each gesture by distances in points and
// times in seconds, and reports it through one of its own virtual
// operations, which do nothing by default. A screen that wants gestures
// derives from it and overrides what it needs (the room is one).

#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <map>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Touch;
}  // namespace engine

class GestureLayer : public engine::Layer {
public:
    // Direction bits of a flick or swipe (y up).
    static constexpr int kDirectionUp = 1;
    static constexpr int kDirectionDown = 2;
    static constexpr int kDirectionLeft = 4;
    static constexpr int kDirectionRight = 8;
    // Two taps of one finger closer together than this are a double tap.
    static constexpr double kDoubleTapInterval = 0.2;

    // One touch: when it began, what it has done and where it has been.
    class TouchInfo : public engine::Ref {
    public:
        // Id -1 and an empty history without a touch.
        static engine::RefPtr<TouchInfo> create(const engine::Touch* touch);

        void addPointHistory(engine::Vec2 point) { points_.push_back(point); }
        engine::Vec2 getPointHistory(std::size_t index) const { return points_.at(index); }
        engine::Vec2 getLastPointHistory() const { return points_.empty() ? engine::Vec2{} : points_.back(); }
        // From the first to the newest point; a horizontal difference within
        // the tolerance counts as none, any vertical difference counts.
        int getDirection(float tolerance) const;
        // Along the path, point to point.
        float getTotalDistance() const;

        int id = -1;
        double startTime = 0.0;
        bool moved = false;
        bool held = false;
        bool ended = false;

    private:
        std::vector<engine::Vec2> points_;
    };

    GestureLayer();
    ~GestureLayer() override;

    bool init() override;

    float getTotalDistance(int touchId) const;
    float getDistanceBetweenTwoTouch(int firstId, int secondId) const;
    void clearTouchInfos();

    void setMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    void setPinchEnabled(bool enabled) { pinchEnabled_ = enabled; }
    float getMoveTolerance() const { return moveTolerance_; }

    // [SECTION] Gestures, for derived classes
    virtual void onSingleTap(engine::Vec2 /*point*/) {}
    virtual void onDoubleTap(engine::Vec2 /*point*/) {}
    virtual void onDown(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onHold(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onTap(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onCancelled(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onScroll(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onFlick(engine::Vec2 /*point*/, int /*id*/, int /*direction*/) {}
    virtual void onSwipe(engine::Vec2 /*point*/, int /*id*/, int /*direction*/) {}
    virtual void onDrag(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onDragEnded(engine::Vec2 /*point*/, int /*id*/) {}
    virtual void onPinchIn(float /*scale*/, int /*firstId*/, int /*secondId*/) {}
    virtual void onPinchOut(float /*scale*/, int /*firstId*/, int /*secondId*/) {}
    virtual void onPinchAction(float /*scale*/, int /*firstId*/, int /*secondId*/) {}
    virtual void onPinchEnded(float /*scale*/, int /*firstId*/, int /*secondId*/) {}

    // [SECTION] Raw touches; an override calls these first.
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

private:
    bool isEligible(const engine::Touch* touch) const;
    TouchInfo* findInfo(int id) const;
    void scheduleHoldHandler();
    void scheduleSingleTapHandler();
    void tapActionHandler(const engine::Touch* touch);
    bool pinchActionHandler(const engine::Touch* touch, bool ending);
    void clearPendingTap();

    float moveTolerance_ = 0.0f;
    double doubleTapInterval_ = kDoubleTapInterval;
    float holdCheckInterval_ = 0.1f;
    double holdTime_ = 1.0;
    double flickTime_ = 0.25;
    bool multiTouchEnabled_ = true;
    bool pinchEnabled_ = true;
    std::map<int, engine::RefPtr<TouchInfo>> touchInfos_;
    int pendingTapId_ = -1;
    double pendingTapTime_ = 0.0;
    engine::Vec2 pendingTapPosition_;
    float pinchStartDistance_ = 0.0f;
    float pinchLastDistance_ = 0.0f;
    int pinchFirstId_ = -1;
    int pinchSecondId_ = -1;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> touchListener_;
};
