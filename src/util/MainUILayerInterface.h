#pragma once
// What the main UI asks of a menu it hosts (the cat, goods and game menus):
// a menu is an engine layer that also implements these four operations, so
// the main UI can slide it in and out without knowing which menu it is.

namespace engine {
class Node;
}

namespace util {

class mainUILayerInterface {
public:
    virtual ~mainUILayerInterface() = default;

    // The root of the menu's loaded layout; the main UI fades it in and out.
    virtual engine::Node* getBaseNode() = 0;
    // Refresh the menu before it is shown again.
    virtual void setup() = 0;
    // The menu has just been hidden.
    virtual void terminate() {}
    // Enable or disable every button of the menu.
    virtual void setEnableButton(bool enabled) = 0;
};

} // namespace util
