/*
 * Turns window events and picture fingerprints into pacing answers. observe records the focus, the
 * time of the last input and whether the window lost its picture; the two interval queries only
 * read that state, while shouldPresent also changes it.
 */
#include "host/FramePacer.h"

#include <algorithm>

namespace host {

void FramePacer::observe(const SDL_Event& event, double now) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: mustRedraw_ = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: lastInput_ = now; break;
    default: break;
    }
}

double FramePacer::frameInterval(double now) const {
    if (!focused_) return kUnfocusedInterval;
    if (lastInput_ && now - *lastInput_ < kInputLinger) return kTouchingInterval;
    return kFocusedInterval;
}

double FramePacer::secondsUntilNextFrame(double now, double lastFrameStart) const {
    // With focus and no recent input, a frame begun at 10.000 is due near 10.033; asked at 10.050,
    // the difference is negative and becomes 0.
    return std::max(0.0, lastFrameStart + frameInterval(now) - now);
}

bool FramePacer::shouldPresent(std::uint64_t fingerprint) {
    // A lost picture is shown again even when its fingerprint has not changed.
    if (!mustRedraw_ && shown_ == fingerprint) return false;
    mustRedraw_ = false;
    shown_ = fingerprint;
    return true;
}

} // namespace host
