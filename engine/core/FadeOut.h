#pragma once
// Fades the target out to transparent from where its opacity stands.

#include "engine/core/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration) { return makeRef<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace engine
