#pragma once
// A screen or dialog over the room whose layout is that of the player's
// language ("cs/<lang>/NAME"): the record sheet, the diary, the story
// announcement, the how-to, the credits, the rearranging screen and the
// event dialogs. How it comes, goes, closes once and routes its buttons is
// util::ModalScreen's.

#include "util/ModalScreen.h"

#include <string>

namespace ui {

class SecondaryScreen : public util::ModalScreen {
protected:
    // Loads the screen's layout of the player's language and adds it as the
    // faded layout root; null when it cannot be read (the reader has said
    // why).
    engine::Node* loadLanguageLayout(const char* layoutName);
    // The layout's path, for the error lines of lookups in it.
    const std::string& getLayoutFile() const { return layoutFile_; }

private:
    std::string layoutFile_;
};

} // namespace ui
