#include "host/AlreadyRunningNotice.h"

#include <SDL_messagebox.h>

namespace host {

namespace {

constexpr const char* kEnglish = "Velune is already running on this save.\n"
                                 "Switch to its window, or close it before starting the game again.";

} // namespace

// SDL's message box draws with the X server's own fonts, which on many
// desktops have no Japanese or Chinese: the English follows those texts so
// the box always says something readable.
std::string alreadyRunningText(const std::string& languageCode) {
    if (languageCode == "ja") {
        return std::string("ヴェルーンはこのセーブデータですでに遊ばれています。\n"
                           "開いているウィンドウに切り替えるか、そちらを閉じてから起動してください。\n\n") +
               kEnglish;
    }
    if (languageCode == "zh") {
        return std::string("薇露恩已经在用这份存档运行了。\n"
                           "请切换到已打开的窗口，或者先把它关掉再启动。\n\n") +
               kEnglish;
    }
    return kEnglish;
}

void tellAlreadyRunning(bool windowed, const std::string& languageCode, const MessageBox& box) {
    if (windowed && box) box("Velune", alreadyRunningText(languageCode));
}

void showDesktopMessageBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

} // namespace host
