#include "host/FrameDrawer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

namespace host {
namespace {

constexpr engine::Color4B kClear{24, 20, 28, 255};
constexpr engine::Color4B kBannerFill{250, 214, 64, 235};
constexpr engine::Color4B kInterstitialFill{40, 40, 48, 240};
constexpr engine::Color4B kTextColor{30, 24, 20, 255};

// Window pixels (y down) to design units (y up), as the director maps touches.
engine::Vec2 toDesign(float x, float y) { return engine::Director::instance().convertToGL({x, y}); }

void quad(engine::Renderer& renderer, engine::Texture* texture, engine::Vec2 bottomLeft, engine::Vec2 topRight,
          engine::Color4B color) {
    const engine::DrawVertex corners[4] = {
        {bottomLeft.x, bottomLeft.y, color, 0, 1},
        {topRight.x, bottomLeft.y, color, 1, 1},
        {topRight.x, topRight.y, color, 1, 0},
        {bottomLeft.x, topRight.y, color, 0, 0},
    };
    renderer.drawQuad(texture, corners);
}

} // namespace

void FrameDrawer::drawContent(engine::Renderer& renderer) {
    engine::SceneDrawer::drawRunningScene(renderer, kClear);
    drawOverlays(renderer);
}

std::uint64_t FrameDrawer::fingerprint(engine::Renderer& renderer) {
    renderer.beginFingerprint();
    drawContent(renderer);
    return renderer.endFingerprint();
}

void FrameDrawer::drawFrame(engine::Renderer& renderer, bool present) {
    drawContent(renderer);
    if (present) {
        renderer.endFrame();
    } else {
        renderer.flush();
    }
}

bool FrameDrawer::saveScreenshot(engine::Renderer& renderer, const std::string& path) {
    drawFrame(renderer, false);
    return renderer.saveFramePNG(path);
}

void FrameDrawer::drawOverlays(engine::Renderer& renderer) {
    const auto frame = engine::Director::instance().getFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (const auto banner = ads_.bannerRect(width, height)) {
        drawBox(renderer, *banner, kBannerFill, AdPlaceholders::kBannerLabel);
    }
    if (ads_.isInterstitialShowing()) {
        drawBox(renderer, {0, 0, width, height}, kInterstitialFill, AdPlaceholders::kInterstitialLabel);
    }
}

void FrameDrawer::drawBox(engine::Renderer& renderer, const PixelRect& rect, engine::Color4B fill,
                          const std::string& label) {
    const auto bottomLeft = toDesign(static_cast<float>(rect.x), static_cast<float>(rect.y + rect.h));
    const auto topRight = toDesign(static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y));
    quad(renderer, nullptr, bottomLeft, topRight, fill);
    drawText(renderer, label, (bottomLeft.x + topRight.x) / 2, (bottomLeft.y + topRight.y) / 2, 24);
}

void FrameDrawer::drawText(engine::Renderer& renderer, const std::string& text, float centreX, float centreY,
                           int size) {
    engine::Texture* texture = textTexture(text, size);
    if (!texture) return;
    const float halfW = static_cast<float>(texture->width()) / 2, halfH = static_cast<float>(texture->height()) / 2;
    quad(renderer, texture, {centreX - halfW, centreY - halfH}, {centreX + halfW, centreY + halfH}, kTextColor);
}

engine::Texture* FrameDrawer::textTexture(const std::string& text, int size) {
    auto& texture = texts_[{text, size}];
    if (!texture) {
        engine::TextStyle style;
        style.fontSize = size;
        texture = engine::Texture::fromSurface(engine::TextRenderer::render(style, text), "host text: " + text);
    }
    return texture.get();
}

} // namespace host
