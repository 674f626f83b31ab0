/*
 * Formats screen measurements as aligned text. The overload without arguments gathers the values
 * from the director and hands them to the other one, which does all the formatting and so works on
 * any metrics without a director.
 */
#include "util/SizeInfo.h"

#include "engine/core/Director.h"

#include <cstdio>

namespace util {
namespace {

// Greatest common divisor of the whole parts; 0 when either is 0.
int commonDivisor(int a, int b) {
    // A zero operand would keep the loop below from ever ending, because subtracting it changes
    // nothing.
    if (a <= 0 || b <= 0) return 0;
    // Euclid's algorithm by subtraction: 720 and 1280 go through (720, 560), (160, 560), (160,
    // 400), (160, 240) and (160, 80) to (80, 80), so the result is 80.
    while (a != b) {
        if (a > b) {
            a -= b;
        } else {
            b -= a;
        }
    }
    return a;
}

std::string format(const char* pattern, double a, double b) {
    char line[128];
    std::snprintf(line, sizeof line, pattern, a, b);
    return line;
}

std::string formatWithRatio(const char* pattern, engine::Size size) {
    // Fractions are dropped for the ratio only: a width of 720.5 counts as 720 here but is still
    // printed as 720.50.
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    int g = commonDivisor(w, h);
    // A divisor of 0 means that a side was below 1. Using 1 avoids a division by zero and prints
    // the whole parts as the ratio.
    if (g < 1) g = 1;
    char line[160];
    std::snprintf(line, sizeof line, pattern, static_cast<double>(size.width), static_cast<double>(size.height),
                  static_cast<double>(static_cast<float>(w / g)), static_cast<double>(static_cast<float>(h / g)));
    return line;
}

} // namespace

std::string getSizeInfo(const ScreenMetrics& m) {
    std::string info;
    info += format("visibleOrigin : %7.2f, %7.2f\n", m.visibleOrigin.x, m.visibleOrigin.y);
    info += format("visibleSize   : %7.2f, %7.2f\n", m.visibleSize.width, m.visibleSize.height);
    info += format("winSize       : %7.2f, %7.2f\n", m.winSize.width, m.winSize.height);
    info += formatWithRatio("designSize    : %7.2f, %7.2f (%6.1f : %6.1f)\n", m.designSize);
    info += formatWithRatio("frameSize     : %7.2f, %7.2f (%6.1f : %6.1f)\n", m.frameSize);
    // The last line has no line feed, so the report ends without an empty line.
    char last[64];
    std::snprintf(last, sizeof last, "contentScaleFactor : %4.2f", static_cast<double>(m.contentScaleFactor));
    return info + last;
}

std::string getSizeInfo() {
    const engine::Director& director = engine::Director::instance();
    return getSizeInfo({.visibleOrigin = director.getVisibleOrigin(),
                        .visibleSize = director.getVisibleSize(),
                        .winSize = director.getWinSize(),
                        .designSize = director.getDesignResolutionSize(),
                        .frameSize = director.getFrameSize(),
                        .contentScaleFactor = 1.0f});
}

} // namespace util
