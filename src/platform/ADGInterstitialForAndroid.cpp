/*
 * Passes interstitial requests to the host activity and its messages back to the game through one
 * function pointer shared by the whole process. initADG sets that pointer; until then it is null
 * and messages are dropped on delivery.
 */
#include "platform/ADGInterstitialForAndroid.h"

#include "platform/HostActivity.h"

#include "engine/base/Log.h"

namespace {

ADGMessageFunction& messageFunctionSlot() {
    static ADGMessageFunction function = nullptr;
    return function;
}

void logOperation(const char* name) { engine::logInfo(std::string("ADGInterstitialForAndroid::") + name + "()"); }

} // namespace

void ADGInterstitialForAndroid::initADG(const std::string& locationId, int a, int b, int c,
                                        ADGMessageFunction messageFunction) {
    logOperation("initADG");
    // Stored before the host call, so a message sent during initialisation already finds its
    // receiver.
    messageFunctionSlot() = messageFunction;
    callHostActivity("initADGInterstitial", "(Ljava/lang/String;III)V", {locationId, a, b, c});
}

void ADGInterstitialForAndroid::finishADG() {
    logOperation("finishADG");
    callHostActivity("finishADGInterstitial", "()V");
}

void ADGInterstitialForAndroid::receiveAdMessage(const char* message, const char* detail) {
    deliverADGMessage(messageFunctionSlot(), message, detail);
}
