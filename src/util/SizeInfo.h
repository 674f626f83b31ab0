#pragma once
// Diagnostic report of the screen metrics; no game screen shows it.

#include <string>

namespace util {

struct ScreenMetrics {
    struct Size {
        float width = 0;
        float height = 0;
    };
    float visibleOriginX = 0;
    float visibleOriginY = 0;
    Size visibleSize;
    Size winSize;
    Size designSize;
    Size frameSize;
    float contentScaleFactor = 1;
};

// Six lines: visible origin and size, window size, design and frame size
// with their aspect ratios (e.g. "720 : 1280" as "9 : 16"), scale factor.
std::string getSizeInfo(const ScreenMetrics& metrics);

} // namespace util
