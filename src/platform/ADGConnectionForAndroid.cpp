/*
 * Controls a single banner object on the Java side, calling its methods by name and JNI signature
 * through the HostBridge. Creation obtains the object from a static method of the ad bridge class
 * and keeps it, with the default position, margins and message function, in one shared state.
 * Later operations act on that object and return early when none is held. Messages travel the
 * other way, through receiveAdMessage to the function given at the latest creation.
 */
#include "platform/ADGConnectionForAndroid.h"

#include "platform/HostActivity.h"

#include "engine/base/HostBridge.h"
#include "engine/base/Log.h"

namespace {

// Four strings, two ints and a double, returning an object. It must match the Java method and the
// argument list in createBanner in both order and type.
constexpr const char* kInitSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IID)Ljava/lang/Object;";
constexpr const char* kVoidSignature = "()V";
constexpr const char* kLocationSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

// State shared by all functions here. Each setup() writes just one of the two margins, and the
// default position is what moveDefaultLocationADG() goes back to.
struct Banner {
    int marginForTrue = 0;
    int marginForFalse = 0;
    std::string defaultHorizontal;
    std::string defaultVertical;
    ADGMessageFunction messageFunction = nullptr;
    // Null while there is no banner; the guards in the operations test this.
    engine::HostObjectPtr object;
};

Banner& banner() {
    static Banner state;
    return state;
}

void logOperation(const char* name) { engine::logInfo(std::string("AdGConnectionForAndroid::") + name + "()"); }

// The default arguments cover the common case, a Java method without parameters or result.
void callBanner(const char* method, const char* signature = kVoidSignature, const engine::HostArgs& args = {}) {
    engine::HostBridge::instance().callOn(banner().object, method, signature, args);
}

// Every banner operation: nothing without a banner, else log and call.
void bannerOperation(const char* name) {
    if (!banner().object) return;
    logOperation(name);
    callBanner(name);
}

// Holds references, not copies, so it is valid only while the caller's strings live. The callers
// build it within the call to createBanner, which is long enough.
struct BannerRequest {
    const std::string& locationId;
    const std::string& adType;
    const std::string& horizontal;
    const std::string& vertical;
    int width;
    int height;
    double scale;
};

void createBanner(const char* name, const BannerRequest& request, ADGMessageFunction messageFunction) {
    logOperation(name);
    Banner& state = banner();
    // Position and message function are recorded before the host is called, so a message that
    // arrives during creation reaches the new function.
    state.defaultHorizontal = request.horizontal;
    state.defaultVertical = request.vertical;
    state.messageFunction = messageFunction;
    const auto created = engine::HostBridge::instance().callStatic(
        kAdBridgeClassName, "initADG", kInitSignature,
        {request.locationId, request.adType, request.horizontal, request.vertical, request.width, request.height,
         request.scale});
    // Without a result, the object held so far stays as it is and no start is sent.
    if (!created) return;
    const auto* object = std::get_if<engine::HostObjectPtr>(&*created);
    // A new banner replaces the previous one, whose reference is released.
    state.object = object ? *object : nullptr;
    callBanner("startADG");
}

} // namespace

void ADGConnectionForAndroid::setup(bool flag) {
    engine::logInfo("ADGConnectionForAndroid::setup()");
    const auto activity = getHostActivity();
    // Without an activity both margins keep their earlier values.
    if (!activity) return;
    const auto height = engine::HostBridge::instance().callOn(activity, "getNavigationBarHeight", "()I");
    // A missing result or one that is not an int gives a null pointer here and so a margin of 0.
    const int* value = height ? std::get_if<int>(&*height) : nullptr;
    (flag ? banner().marginForTrue : banner().marginForFalse) = value ? *value : 0;
}

void ADGConnectionForAndroid::initADG(const std::string& locationId, const std::string& adType,
                                      const std::string& horizontal, const std::string& vertical,
                                      ADGMessageFunction messageFunction) {
    // The three creation forms call the same host method. This one fills in a size of 0 by 0 and a
    // scale of 1.0, and the name passed first serves only for the log.
    createBanner("initADG", {locationId, adType, horizontal, vertical, 0, 0, 1.0}, messageFunction);
}

void ADGConnectionForAndroid::initADGWithWH(const std::string& locationId, const std::string& adType,
                                            const std::string& horizontal, const std::string& vertical, int width,
                                            int height, ADGMessageFunction messageFunction) {
    createBanner("initADGWithWH", {locationId, adType, horizontal, vertical, width, height, 1.0},
                 messageFunction);
}

void ADGConnectionForAndroid::initADGWithScale(const std::string& locationId, const std::string& adType,
                                               const std::string& horizontal, const std::string& vertical,
                                               int width, int height, double scale,
                                               ADGMessageFunction messageFunction) {
    createBanner("initADGWithScale", {locationId, adType, horizontal, vertical, width, height, scale},
                 messageFunction);
}

// Resumes the banner before showing it; hideADG() is the mirror image and pauses only after
// hiding.
void ADGConnectionForAndroid::showADG() {
    if (!banner().object) return;
    logOperation("showADG");
    callBanner("resumeADG");
    callBanner("showADG");
}

void ADGConnectionForAndroid::hideADG() {
    if (!banner().object) return;
    logOperation("hideADG");
    callBanner("hideADG");
    callBanner("pauseADG");
}

void ADGConnectionForAndroid::pauseADG() { bannerOperation("pauseADG"); }

void ADGConnectionForAndroid::resumeADG() { bannerOperation("resumeADG"); }

void ADGConnectionForAndroid::changeLocationADG(const std::string& horizontal, const std::string& vertical) {
    if (!banner().object) return;
    logOperation("changeLocationADG");
    callBanner("changeLocationADG", kLocationSignature, {horizontal, vertical});
}

void ADGConnectionForAndroid::moveDefaultLocationADG() {
    if (!banner().object) return;
    logOperation("moveDefaultLocationADG");
    // These are the texts from the latest creation; changeLocationADG() never overwrites them.
    callBanner("changeLocationADG", kLocationSignature, {banner().defaultHorizontal, banner().defaultVertical});
}

void ADGConnectionForAndroid::changeMarginADG() {
    // The margin for false comes third and the one for true fourth. If only setup(true) has run
    // and the height was 48, the host receives (0, 0, 0, 48).
    changeMarginADG(0, 0, banner().marginForFalse, banner().marginForTrue);
}

void ADGConnectionForAndroid::changeMarginADG(int a, int b, int c, int d) {
    if (!banner().object) return;
    logOperation("changeMarginADG");
    callBanner("changeMarginADG", "(IIII)V", {a, b, c, d});
}

void ADGConnectionForAndroid::finishADG() {
    if (!banner().object) return;
    // Has to happen while the object is still held, since hideADG() does nothing after the reset
    // below.
    hideADG();
    logOperation("finishADG");
    // Gives up this reference, so later operations do nothing until another banner is created.
    // Margins, default position and message function stay stored.
    banner().object.reset();
}

// Uses the message function stored at the time of the call. finishADG() does not clear it, so a
// late message from a finished banner is still passed on.
void ADGConnectionForAndroid::receiveAdMessage(const char* message, const char* detail) {
    deliverADGMessage(banner().messageFunction, message, detail);
}
