#include "platform/HostActivity.h"

engine::HostObjectPtr HostActivity::get() {
    const auto result = engine::HostBridge::instance().callStatic(kClassName, kGetActivityObjectName,
                                                                  kGetActivityObjectSignature);
    if (!result) return nullptr;
    const auto* object = std::get_if<engine::HostObjectPtr>(&*result);
    return object ? *object : nullptr;
}

std::optional<engine::HostValue> HostActivity::call(std::string_view methodName, std::string_view signature,
                                                    const engine::HostArgs& args) {
    return engine::HostBridge::instance().callOn(get(), methodName, signature, args);
}
