#pragma once
// The base of every full-screen dialog: while it is on screen it takes every
// touch that its own children (drawn above it) do not take first, so nothing
// beneath it can be touched.

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"

namespace util {

class ModalLayer : public engine::Layer {
public:
    bool init() override;
    void onExit() override;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};

} // namespace util
