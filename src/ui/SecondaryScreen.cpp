/*
 * Resolves and remembers the language's layout path before loading, so getLayoutFile works even
 * after a failed load.
 */
#include "ui/SecondaryScreen.h"

#include "common/Common.h"

namespace ui {

engine::Node* SecondaryScreen::loadLanguageLayout(const char* layoutName) {
    layoutFile_ = Common::getLayoutDirLanguage(layoutName);
    return addLayout(layoutFile_);
}

} // namespace ui
