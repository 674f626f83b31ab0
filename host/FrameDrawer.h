#pragma once
// Draws a whole frame of the host: the running scene, then what the host
// itself puts over it (the tips, break and notice cards), into a renderer
// of either kind; and writes the frame as a PNG for screenshots and shares.

#include "host/DesktopCards.h"
#include "host/DesktopServices.h"

#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>

namespace host {

class FrameDrawer {
public:
    // The host's cards come from `services` (the ads' places, the notice).
    explicit FrameDrawer(const DesktopServices& services) : services_(services) {}

    // Builds the frame; `present` shows it in a window.
    void drawFrame(engine::Renderer& renderer, bool present);
    // What drawFrame would show, as a fingerprint: equal ones, equal pictures.
    std::uint64_t fingerprint(engine::Renderer& renderer);
    // The frame as it stands now, written to `path`; false after one log line.
    bool saveScreenshot(engine::Renderer& renderer, const std::string& path);

private:
    void drawContent(engine::Renderer& renderer);
    void drawOverlays(engine::Renderer& renderer);

    const DesktopServices& services_;
    DesktopCards cards_;
};

} // namespace host
