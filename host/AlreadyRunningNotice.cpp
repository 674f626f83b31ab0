#include "host/AlreadyRunningNotice.h"

#include <SDL_messagebox.h>

namespace host {

std::string alreadyRunningText(const std::string& languageCode) {
    if (languageCode == "ja") {
        return "ヴェルーンはこのセーブデータですでに遊ばれています。\n"
               "開いているウィンドウに切り替えるか、そちらを閉じてから起動してください。";
    }
    if (languageCode == "zh") {
        return "薇露恩已经在用这份存档运行了。\n"
               "请切换到已打开的窗口，或者先把它关掉再启动。";
    }
    return "Velune is already running on this save.\n"
           "Switch to its window, or close it before starting the game again.";
}

void tellAlreadyRunning(bool windowed, const std::string& languageCode, const MessageBox& box) {
    if (windowed && box) box("Velune", alreadyRunningText(languageCode));
}

void showDesktopMessageBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

} // namespace host
