#pragma once
// What the screens opened from the game menu (rearranging, how-to, credits)
// share: a modal layer with a close action, one button checker, and the
// open and close animations (the layout roots fade while the layer scales
// between 0.9 and 1 over 0.1 s). Closing happens once: after the first close
// no button of the screen acts any more.

#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ui {

class SecondaryScreen : public util::ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    // Run when the screen has faded out, just before it leaves its parent.
    void setCloseCallback(CloseCallback action) { closeCallback_ = std::move(action); }
    bool isClosing() const { return closing_; }

protected:
    // Loads the screen's layout of the player's language ("cs/<lang>/NAME"),
    // adds it as a child with pressed looks on its buttons and returns it;
    // none when it cannot be read (the reader has said why). `file` is the
    // path, for the error lines of later lookups.
    engine::Node* addLanguageLayout(const char* layoutName, std::string& file);
    // A release of `sender` that the screen may act on.
    bool acceptsRelease(engine::Widget* sender, engine::TouchEventType type);
    // The roots fade in from 0; the layer grows from 0.9 to 1.
    void startOpenAction(const std::vector<engine::Node*>& fadedRoots);
    // The roots fade out while the layer shrinks to 0.9; then the close
    // action runs and the layer removes itself.
    void startCloseAction(const std::vector<engine::Node*>& fadedRoots);
    // Escape closes the screen without acting, as its back (or cancel)
    // button does, fading what faded in.
    bool onBackButton() override;

    util::MultipleButtonsChecker checker_;

private:
    CloseCallback closeCallback_;
    std::vector<engine::Node*> fadedRoots_;
    bool closing_ = false;
};

} // namespace ui
