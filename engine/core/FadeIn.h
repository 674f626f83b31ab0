#pragma once
// Fades the target in to full opacity from where its opacity stands.

#include "engine/core/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration) { return makeRef<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

} // namespace engine
