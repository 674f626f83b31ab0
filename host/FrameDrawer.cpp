#include "host/FrameDrawer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/KeyboardFocus.h"

namespace host {
namespace {

// The bars around the picture when the window's shape is not the room's:
// the dark wood of the art direction, a frame around the room.
constexpr engine::Color4B kClear{0x8A, 0x5A, 0x3B, 255};

} // namespace

void FrameDrawer::drawContent(engine::Renderer& renderer) {
    engine::SceneDrawer::drawRunningScene(renderer, kClear);
    // The keyboard focus's ring lies over the game, under the host's cards.
    engine::SceneDrawer::drawTree(engine::KeyboardFocus::instance().ring(), renderer);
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
    const auto design = engine::Director::instance().getDesignResolutionSize();
    const AdPlaceholders& ads = services_.ads();
    if (const auto banner = ads.bannerArea(design)) {
        cards_.drawTips(renderer, *banner, DesktopCards::tipAt(ads.bannerShownFor()));
    }
    if (const std::string& notice = services_.notice().shownKey(); !notice.empty()) {
        cards_.drawNotice(renderer, design, notice);
    }
    if (ads.isInterstitialShowing()) cards_.drawBreak(renderer, design);
}

} // namespace host
