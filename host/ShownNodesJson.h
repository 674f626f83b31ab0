#pragma once
// The `ui` script command's output: the shown named nodes as a JSON array,
// in reading order, one object a line:
//   {"name": ..., "kind": ..., "x": ..., "y": ..., "width": ..., "height": ...,
//    "enabled": ..., "bright": ... (buttons), "focused": true (only on the
//    button or slider with the keyboard focus), "text": ... (nodes that show text)}
// Boxes are in design units, origin bottom left. While the interstitial
// placeholder covers the window it comes first, as "ad_interstitial".

#include "engine/ui/ShownNodes.h"

#include <string>
#include <vector>

namespace host {

// What scripts call the interstitial placeholder (`ui` lists it, `press`
// closes it as a click does).
inline constexpr const char* kInterstitialName = "ad_interstitial";

std::string shownNodesJson(const std::vector<engine::ShownNode>& nodes, const engine::Rect* interstitial);
// The running scene's shown named nodes on the design screen, as above.
std::string runningSceneShownNodesJson(bool interstitialShowing);

} // namespace host
