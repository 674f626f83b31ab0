#pragma once
// Draws a whole frame of the host: the running scene, then what the host
// itself puts over it (the ad placeholders, a notice line), into a renderer
// of either kind; and writes the frame as a PNG for screenshots and shares.

#include "host/AdPlaceholders.h"

#include "engine/render/Renderer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace host {

class FrameDrawer {
public:
    // Draws the running scene into the frame being built.
    using SceneDraw = std::function<void(engine::Renderer&)>;

    FrameDrawer(AdPlaceholders& ads, SceneDraw sceneDraw);

    // A line shown over the scene's centre (empty: none).
    void setNotice(std::string notice) { notice_ = std::move(notice); }

    // Builds the frame; `present` shows it in a window.
    void drawFrame(engine::Renderer& renderer, bool present);
    // The frame as it stands now, written to `path`; false after one log line.
    bool saveScreenshot(engine::Renderer& renderer, const std::string& path);

private:
    void drawOverlays(engine::Renderer& renderer);
    void drawBox(engine::Renderer& renderer, const PixelRect& rect, engine::Rgba fill, const std::string& label);
    void drawText(engine::Renderer& renderer, const std::string& text, float centreX, float centreY, int size);
    engine::Texture* textTexture(const std::string& text, int size);

    AdPlaceholders& ads_;
    SceneDraw sceneDraw_;
    std::string notice_;
    std::map<std::pair<std::string, int>, std::shared_ptr<engine::Texture>> texts_;
};

} // namespace host
