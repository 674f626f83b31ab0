#pragma once
// The game's side of the banner and interstitial advertisements: static
// operations that forward to the host's ad bridges, and the two handlers that
// receive the ad network's messages (message, detail) on the main thread.

#include <functional>
#include <string>

class ADGConnection {
public:
    using Handler = std::function<void(const std::string& message, const std::string& detail)>;

    ADGConnection() = default;
    virtual ~ADGConnection() = default;

    // `flag` picks which banner margin the navigation-bar height becomes.
    static void setup(bool flag);

    // Creates the banner (replacing the previous handler) and applies the
    // margins. Positions: 0, 1, other -> see getLocationX / getLocationY.
    static void initADG(const std::string& locationId, const std::string& adType, int horizontal, int vertical,
                        Handler handler);
    static void initADGWithWH(const std::string& locationId, int horizontal, int vertical, int width, int height,
                              Handler handler);
    static void initADGWithScale(const std::string& locationId, int horizontal, int vertical, int width,
                                 int height, double scale, Handler handler);
    static void initADGInterstitial(const std::string& locationId, int a, int b, int c, Handler handler);

    static void showADG();
    static void hideADG();
    static void pauseADG();
    static void resumeADG();
    static void changeLocationADG(int horizontal, int vertical);
    static void moveDefaultLocationADG();
    static void finishADG();
    static void finishADGInterstitial();

    // Nothing to do on this platform; kept so the application can tell every
    // service of its lifecycle alike.
    static void onEnterBackground();
    static void onEnterForeground();

    // Position texts of the ad network: "LEFT"/"CENTER"/"RIGHT" and "TOP"/"BOTTOM"/"BOTTOM".
    static std::string getLocationX(int horizontal);
    static std::string getLocationY(int vertical);

    static constexpr const char* kAdTypeFree = "FREE";
};
