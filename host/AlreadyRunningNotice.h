#pragma once
// A second copy of the game on the same save stops at once, before it opens
// a window. The player, who started it from the desktop's menu, seldom sees
// a terminal, so a windowed run says so in a message box too, in the
// player's language.

#include <functional>
#include <string>

namespace host {

// Shows a title and a text over the desktop (SDL's message box by default,
// which does nothing without a display).
using MessageBox = std::function<void(const std::string& title, const std::string& text)>;

// "ja", "zh" (each followed by the English) or anything else for English,
// as the engine names languages.
std::string alreadyRunningText(const std::string& languageCode);
void tellAlreadyRunning(bool windowed, const std::string& languageCode, const MessageBox& box);
void showDesktopMessageBox(const std::string& title, const std::string& text);

} // namespace host
