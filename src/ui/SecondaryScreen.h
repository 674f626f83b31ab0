#pragma once
// What the full screens over the room share (the record sheet, the diary,
// the story announcement, the how-to, the credits and the rearranging
// screen): a modal layer with its layout of the player's language, a close
// action, one button checker, and the way they come and go. On entering,
// the faded roots (the layout, and any other root the screen adds) fade in
// from 0 while the layer grows from 0.9 to 1 over 0.1 s; closing is the
// reverse, after which the close action runs and the layer removes itself.
// A screen closes once: a second close, by a button or Escape, does nothing.

#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Widget;
} // namespace engine

namespace ui {

class SecondaryScreen : public util::ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    // May be empty; run once, when the screen has faded out, just before it
    // leaves its parent.
    void setCloseCallback(CloseCallback action) { closeCallback_ = std::move(action); }
    // Plays the opening.
    void onEnter() override;

    engine::Node* getLayoutRoot() const { return layoutRoot_; }
    bool isClosing() const { return closing_; }

protected:
    // Loads the screen's layout of the player's language ("cs/<lang>/NAME"),
    // adds it with pressed looks on its buttons, keeps it as the layout root
    // and fades it with the screen; none when it cannot be read (the reader
    // has said why).
    engine::Node* loadLanguageLayout(const char* layoutName);
    // The layout's path, for the error lines of lookups in it.
    const std::string& getLayoutFile() const { return layoutFile_; }
    // Another root that fades in and out with the screen, as the layout does.
    void fadeWithScreen(engine::Node* root) { fadedRoots_.push_back(root); }

    // The button acts on the releases the checker accepts (util::routeButton)
    // until the screen starts closing: a share or a page turn pressed during
    // the fade-out would act on a screen that is going.
    void routeButton(engine::Widget* button, std::function<void()> action);
    // For handlers of their own: a release of `sender` that the checker
    // accepts while the screen is not closing.
    bool acceptsRelease(engine::Widget* sender, engine::TouchEventType type);

    void startOpenAction();
    // Starts the closing; the screen's buttons add the tap sound.
    void startCloseAction();
    // The back button's closing, with the tap sound.
    void close();
    // Escape closes the screen as its back (or cancel) button does.
    bool onBackButton() override;

    util::MultipleButtonsChecker checker_;

private:
    CloseCallback closeCallback_;
    engine::Node* layoutRoot_ = nullptr;
    std::string layoutFile_;
    std::vector<engine::Node*> fadedRoots_;
    bool closing_ = false;
};

} // namespace ui
