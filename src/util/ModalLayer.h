#pragma once
// The base of every full-screen dialog: while it is on screen it takes every
// touch that its own children (drawn above it) do not take first, so nothing
// beneath it can be touched, and it answers the back button (Escape) before
// anything shown earlier.

#include "engine/core/BackButton.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"

namespace util {

class ModalLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    // The back button while this dialog is on top: by default it closes the
    // dialog, as a close button would. A dialog that closes its own way (an
    // animation, a question to answer first) overrides this; false passes
    // the press to what was shown before.
    virtual bool onBackButton();

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::BackButton::Registration back_;
};

} // namespace util
