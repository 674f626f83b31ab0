#pragma once
// Draws a whole frame of the host: the running scene, then what the host
// itself puts over it (the ad placeholders), into a renderer
// of either kind; and writes the frame as a PNG for screenshots and shares.

#include "host/AdPlaceholders.h"

#include "engine/render/Renderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace host {

class FrameDrawer {
public:
    explicit FrameDrawer(AdPlaceholders& ads) : ads_(ads) {}

    // Builds the frame; `present` shows it in a window.
    void drawFrame(engine::Renderer& renderer, bool present);
    // What drawFrame would show, as a fingerprint: equal ones, equal pictures.
    std::uint64_t fingerprint(engine::Renderer& renderer);
    // The frame as it stands now, written to `path`; false after one log line.
    bool saveScreenshot(engine::Renderer& renderer, const std::string& path);

private:
    void drawContent(engine::Renderer& renderer);
    void drawOverlays(engine::Renderer& renderer);
    void drawBox(engine::Renderer& renderer, const PixelRect& rect, engine::Color4B fill, const std::string& label);
    void drawText(engine::Renderer& renderer, const std::string& text, float centreX, float centreY, int size);
    engine::Texture* textTexture(const std::string& text, int size);

    AdPlaceholders& ads_;
    std::map<std::pair<std::string, int>, std::shared_ptr<engine::Texture>> texts_;
};

} // namespace host
