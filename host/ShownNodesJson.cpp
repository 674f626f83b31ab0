/*
 * Writes shown nodes as a JSON array for scripts to read. runningSceneShownNodesJson gathers the
 * running scene's nodes and passes them to shownNodesJson, which builds one object for each, in
 * the order given. The focused node is asked of the shared KeyboardFocus while the text is built.
 */
#include "host/ShownNodesJson.h"

#include "engine/base/JsonWriter.h"

#include "engine/base/NumberText.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace host {
namespace {

// Hundredths are plenty for design units, and keep float noise out.
std::string number(float value) {
    // 12.3456 becomes 12.35.
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // A small negative such as -0.001 rounds to minus zero, which equals 0.0 and is replaced, so
    // no "-0" is written.
    return engine::shortestNumberText(rounded == 0.0 ? 0.0 : rounded);
}

std::string boxFields(const engine::Rect& box) {
    return "\"x\": " + number(box.origin.x) + ", \"y\": " + number(box.origin.y) + ", \"width\": " +
           number(box.size.width) + ", \"height\": " + number(box.size.height);
}

std::string object(const engine::ShownNode& shown) {
    std::string out = "{\"name\": " + engine::jsonQuote(shown.node->getName()) + ", \"kind\": " + engine::jsonQuote(shown.kind) +
                      ", " + boxFields(shown.box);
    if (shown.kind == "button") {
        // Relies on the kind "button" being given only to widgets, as the cast's result is used
        // directly.
        const auto* widget = dynamic_cast<const engine::Widget*>(shown.node);
        out += std::string(", \"enabled\": ") + (widget->isEnabled() ? "true" : "false");
        out += std::string(", \"bright\": ") + (widget->isBright() ? "true" : "false");
    }
    // A button, or a slider.
    if (shown.node == engine::KeyboardFocus::instance().focused()) out += ", \"focused\": true";
    // A node of kind "text" has the field even when it is empty; others only when they show
    // something.
    if (const std::string text = engine::shownText(*shown.node); !text.empty() || shown.kind == "text") {
        out += ", \"text\": " + engine::jsonQuote(text);
    }
    return out + "}";
}

} // namespace

std::string shownNodesJson(const std::vector<engine::ShownNode>& nodes, const engine::Rect* interstitial) {
    std::vector<std::string> objects;
    // Null when no placeholder is showing.
    if (interstitial) {
        objects.push_back("{\"name\": " + engine::jsonQuote(kInterstitialName) + ", \"kind\": \"placeholder\", " +
                          boxFields(*interstitial) + "}");
    }
    for (const auto& shown : nodes) objects.push_back(object(shown));
    std::string out = "[";
    // The separator goes before each object, so no comma trails the last; an empty list gives
    // "[]".
    for (std::size_t i = 0; i < objects.size(); ++i) out += (i ? ",\n " : "\n ") + objects[i];
    return out + (objects.empty() ? "]\n" : "\n]\n");
}

std::string runningSceneShownNodesJson(bool interstitialShowing) {
    const engine::Rect screen{{0.0f, 0.0f}, engine::Director::instance().getDesignResolutionSize()};
    const auto shown = engine::findShownNamedNodes(engine::Director::instance().getRunningScene(), screen);
    // The screen's box serves both as the area searched for nodes and as the placeholder's box,
    // since that covers the window.
    return shownNodesJson(shown, interstitialShowing ? &screen : nullptr);
}

} // namespace host
