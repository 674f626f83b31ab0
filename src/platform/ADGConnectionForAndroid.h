#pragma once
// The host side of the one banner advertisement: calls the ad network's
// native-bridge class and the banner object it returns. Every banner
// operation does nothing while there is no banner.

#include "platform/ADGMessageFunction.h"

#include <string>

class ADGConnectionForAndroid {
public:
    // Stores the host's navigation-bar height (0 if the host cannot tell) as
    // the margin for a true or a false set-up.
    static void setup(bool flag);

    static void initADG(const std::string& locationId, const std::string& adType, const std::string& horizontal,
                        const std::string& vertical, ADGMessageFunction messageFunction);
    static void initADGWithWH(const std::string& locationId, const std::string& adType,
                              const std::string& horizontal, const std::string& vertical, int width, int height,
                              ADGMessageFunction messageFunction);
    static void initADGWithScale(const std::string& locationId, const std::string& adType,
                                 const std::string& horizontal, const std::string& vertical, int width, int height,
                                 double scale, ADGMessageFunction messageFunction);

    static void showADG();
    static void hideADG();
    static void pauseADG();
    static void resumeADG();
    static void changeLocationADG(const std::string& horizontal, const std::string& vertical);
    static void moveDefaultLocationADG();
    // (0, 0, margin of a false set-up, margin of a true set-up).
    static void changeMarginADG();
    static void changeMarginADG(int a, int b, int c, int d);
    static void finishADG();

    // Native entry: the ad network's bridge reports a banner message, on any
    // thread; it reaches the message function on the main thread.
    static void receiveAdMessage(const char* message, const char* detail);
};
