#pragma once
// What the main UI asks of a menu it hosts (the cat, goods and game menus):
// a menu is an engine layer that also implements these operations, so the
// main UI can slide it in and out without knowing which menu it is.

#include "engine/core/RefPtr.h"

#include <functional>

namespace engine {
class Node;
}

namespace util {

// How a menu opens a full screen (the record sheet, the diary, ...): it
// hands the screen to the main UI, which puts it where screens go.
using ScreenOpener = std::function<void(const engine::RefPtr<engine::Node>& screen)>;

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
    // Given once, when the main UI adds the menu; a menu that opens no
    // screen ignores it.
    virtual void setScreenOpener(ScreenOpener /*opener*/) {}
};

} // namespace util
