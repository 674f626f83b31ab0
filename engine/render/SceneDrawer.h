#pragma once
// Draws a node tree: children of negative z first, then the node itself, then
// the other children, each in its own transform; invisible nodes and
// everything below them are skipped.

#include "engine/base/Color.h"

#include <string>

namespace engine {

class Node;
class Renderer;

class SceneDrawer {
public:
    // Draws the tree into the frame being built.
    static void drawTree(Node& root, Renderer& renderer);
    // The second half of a frame, after Director::tick: begins a frame
    // cleared to `clear` and draws the director's running scene in it through
    // the director's viewport mapping (the one touches are converted with).
    // The caller draws anything over it and ends the frame.
    static void drawRunningScene(Renderer& renderer, Color4B clear = {0, 0, 0, 255});
    // The scene drawn on its own headless renderer of the given size and
    // written to a PNG (screenshots, sharing, the layout previewer).
    static bool renderToPNG(Node& scene, int pixelWidth, int pixelHeight, float designWidth, float designHeight,
                            const std::string& path);
};

} // namespace engine
