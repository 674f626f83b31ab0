#pragma once
// One hairball in the room: a sprite of the hairball atlas that carries the
// amount it adds to the balance when gathered, how it came about and which
// picture it shows. The room's pool makes and reuses them.

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"
#include "model/InfInt.h"

#include <functional>
#include <optional>

class Hairball : public engine::Sprite {
public:
    // States.
    static constexpr int kHairballStateNew = 0;       // flying in; cannot be gathered
    static constexpr int kHairballStateLying = 1;     // on the floor (or rolling in)
    static constexpr int kHairballStateGathering = 2; // flying to the basket
    static constexpr int kHairballStateFree = 3;      // gathered, hidden, ready for reuse

    // Kinds: where the hairball came from.
    static constexpr int kHairballKindAuto = 0;
    static constexpr int kHairballKindTap = 1;
    static constexpr int kHairballKindGrooming = 2;
    static constexpr int kHairballKindDream = 3;
    static constexpr int kHairballKindResume = 4;

    // Image indices 330..339 show the rare pictures of dreams.
    static constexpr int kRareImageIndexBase = 330;

    using Callback = std::function<void(Hairball*)>;

    static engine::RefPtr<Hairball> create();

    // Cat number x 10 + variant, shown as "kedamaNN_V.png"; 330..339 as
    // "kedama_rare_V.png". An index without a frame shows the plain rare
    // picture (and logs it), so an odd save still shows its hairballs.
    void setImageIndex(int imageIndex);
    int getImageIndex() const { return imageIndex_; }

    // Thrown from a point: one jump to just short of `to`, lying from the
    // landing on (then the callback), rolling the last 24 points.
    void actionAddedFromTarget(engine::Vec2 from, engine::Vec2 to, Callback callback);
    // The same, slower and higher, easing out: the ring of a dream.
    void actionAddedFromDream(engine::Vec2 from, engine::Vec2 to, Callback callback);
    // A high arc to the basket; free on arrival, then the callback.
    void actionGater(engine::Vec2 target, Callback callback);

    bool isActive() const { return state != kHairballStateFree; }

    // Where a sweep gathers it: its box in the parent, three times as wide
    // and as tall from the same corner. Worked out again only after the
    // hairball moved, turned or was scaled, so a sweep over a floor of still
    // hairballs turns no angle into a box on every move of the finger.
    const engine::Rect& getGatherBox() const;

    int state = kHairballStateNew;
    InfInt value = 0;
    int kind = kHairballKindAuto;

private:
    void actionAdded(engine::Vec2 from, engine::Vec2 to, float jumpTime, float jumpHeight, float easeRate,
                     Callback callback);

    int imageIndex_ = 0;

    // What the gather box depends on; the box is kept for the last one.
    struct Pose {
        engine::Vec2 position, anchor;
        float rotation = 0.0f, scaleX = 0.0f, scaleY = 0.0f;
        engine::Size contentSize;
        bool ignoreAnchor = false;
        bool operator==(const Pose&) const = default;
    };
    Pose pose() const;
    struct GatherBox {
        std::optional<Pose> pose;
        engine::Rect box;
    };
    mutable GatherBox gatherBox_;
};
