#pragma once
// Diagnostic report of the screen metrics; no game screen shows it.

#include "engine/base/Geometry.h"

#include <string>

namespace util {

struct ScreenMetrics {
    engine::Vec2 visibleOrigin;
    engine::Size visibleSize;
    engine::Size winSize;
    engine::Size designSize;
    engine::Size frameSize;
    float contentScaleFactor = 1;
};

// Six lines: visible origin and size, window size, design and frame size
// with their aspect ratios (720 x 1280 as "9 : 16"), scale factor.
std::string getSizeInfo(const ScreenMetrics& metrics);
// The same for the director's screen now. Images are never scaled for the
// screen's density here, so the content scale factor is 1.
std::string getSizeInfo();

} // namespace util
