#pragma once
// What the desktop shows where a phone shows advertisements: in the
// banner's place the game's tips card (one tip at a time, the next every
// kTipSeconds), and instead of the full-screen advertisement a short break
// card with a cat and a button back to the room; and the host's notices.
// Pictures come from the
// data folder ("image_ext/desktop/..."), texts from the player's text
// dictionary; everything is drawn in design units.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace engine {
class Texture;
}

namespace host {

class DesktopCards {
public:
    static constexpr int kTipCount = 4;
    static constexpr double kTipSeconds = 20.0;

    // The tip shown `seconds` after the banner appeared: how to sweep first,
    // as a new player needs that before anything else.
    static int tipAt(double seconds);
    // The dictionary keys of tip `index` (0-based).
    static std::string tipKey(int index);

    void drawTips(engine::Renderer& renderer, const engine::Rect& area, int tip);
    // The whole design area: the room dimmed, the card in the middle.
    void drawBreak(engine::Renderer& renderer, engine::Size design);
    // A small dark card with one line, low over the room (HostNotice.h).
    void drawNotice(engine::Renderer& renderer, engine::Size design, const std::string& textKey);

private:
    struct TextBlock {
        std::shared_ptr<engine::Texture> texture;
        engine::Size size;
    };

    engine::Texture* picture(const std::string& name);
    const TextBlock& text(const std::string& key, int fontSize, float wrapWidth);
    int tipFontSize(const std::string& key, float wrapWidth);
    // A text centred on `centre`, tinted `colour`.
    void drawText(engine::Renderer& renderer, const TextBlock& block, engine::Vec2 centre, engine::Color4B colour);

    std::map<std::string, std::shared_ptr<engine::Texture>> pictures_;
    std::map<std::tuple<std::string, int, float>, TextBlock> texts_;
    std::set<std::string> missing_; // keys already reported missing
    std::map<std::string, int> tipFontSizes_; // by the tip's text
};

} // namespace host
