#pragma once
// What every screen and dialog over the room shares (the record sheet, the
// diary, the how-to, the credits, the rearranging screen, the story
// announcement, the tutorial page, the goods notice, the review prompt):
// a modal layer (it takes every touch that reaches it and answers Escape
// first) with its buttons, a close action, and the way it comes and goes.
//
// On entering, the faded roots (the layout, and any other root the screen
// adds) fade in from 0 while the layer grows from 0.9 to 1 over 0.1 s;
// closing is the reverse, after which the close action runs and the layer
// removes itself. With reduced motion the layer keeps its size: the fades
// alone, and the close action at the same time. A screen closes once: a second close, by a button or
// Escape, does nothing, and no button of a closing screen acts.

#include "util/ModalLayer.h"
#include "util/ScreenButtons.h"

#include <functional>
#include <string>
#include <vector>

namespace util {

class ModalScreen : public ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    // May be empty; run once, when the screen has faded out, just before it
    // leaves its parent.
    void setCloseCallback(CloseCallback action) { closeCallback_ = std::move(action); }
    // Plays the opening.
    void onEnter() override;

    bool isClosing() const { return closing_; }
    // Whether the screen hides the room all but its edges (the notebook's
    // pages): while it is up the room then stands still in the picture
    // (its rules go on), so no frame draws it again.
    virtual bool coversRoom() const { return false; }
    // The root of the screen's layout; null before it is added.
    engine::Node* getLayoutRoot() const { return layoutRoot_; }

protected:
    // Reads the layout `file`, adds it with pressed looks on its buttons,
    // keeps it as the layout root and fades it with the screen; null when it
    // cannot be read (the reader has said why).
    engine::Node* addLayout(const std::string& file);
    // Another root that fades in and out with the screen, as the layout does.
    void fadeWithScreen(engine::Node* root) { fadedRoots_.push_back(root); }

    void startOpenAction();
    // Starts the closing; false when it has already begun (only the first
    // close counts). The screen's buttons add the tap sound.
    bool startCloseAction();
    // The back button's closing, with the tap sound.
    void close();
    // Escape closes the screen as its back (or cancel) button does.
    bool onBackButton() override;

    // Every button of the screen goes through these; none acts once the
    // screen is closing (a share or a page turn pressed during the fade-out
    // would act on a screen that is going).
    ScreenButtons buttons_{[this] { return !closing_; }};

private:
    CloseCallback closeCallback_;
    engine::Node* layoutRoot_ = nullptr;
    std::vector<engine::Node*> fadedRoots_;
    bool closing_ = false;
};

} // namespace util
