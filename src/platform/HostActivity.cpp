/*
 * Reaches the running activity through a static host call and invokes methods on it. The activity
 * is fetched on each call, so nothing here holds on to an old one.
 */
#include "platform/HostActivity.h"

#include <variant>

engine::HostObjectPtr getHostActivity() {
    const auto result = engine::HostBridge::instance().callStatic(kHostActivityClassName, kGetActivityObjectName,
                                                                  kGetActivityObjectSignature);
    // The type test keeps std::get from throwing when the host returns another kind of value.
    if (!result || !std::holds_alternative<engine::HostObjectPtr>(*result)) {
        return nullptr;
    }
    return std::get<engine::HostObjectPtr>(*result);
}

std::optional<engine::HostValue> callHostActivity(std::string_view methodName, std::string_view signature,
                                                  const engine::HostArgs& args) {
    return engine::HostBridge::instance().callOn(getHostActivity(), methodName, signature, args);
}
