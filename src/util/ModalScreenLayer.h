#pragma once
// The common part of the game's modal screens (record sheet, diary, story
// announcement, ...): the loaded layout, the button checker, the close
// action, and the way they come and go: a 0.1 s fade in while growing from
// 0.9 to 1, and the reverse before they run their close action and remove
// themselves.

#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

#include <functional>
#include <string>

namespace engine {
class Widget;
}

namespace util {

class ModalScreenLayer : public ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    // May be empty; run once, when the screen has faded out.
    void setCloseCallback(CloseCallback callback) { closeCallback_ = std::move(callback); }
    // Plays the opening.
    void onEnter() override;

    engine::Node* getLayoutRoot() const { return root_; }
    bool isClosing() const { return closing_; }

protected:
    // Loads the layout, adds it, gives its buttons the pressed look and
    // keeps its root. False (logged by the reader) when it cannot be loaded.
    bool loadLayout(const std::string& path);
    // The button acts on releases the checker accepts (util::routeButton).
    void routeButton(engine::Widget* button, std::function<void()> action);
    // The back button's closing, with the tap sound. Once closing, later
    // taps do nothing, so the close action runs only once.
    void close();
    // Escape closes the screen as its back button does.
    bool onBackButton() override;

    MultipleButtonsChecker checker_;

private:
    CloseCallback closeCallback_;
    engine::Node* root_ = nullptr;
    bool closing_ = false;
};

} // namespace util
