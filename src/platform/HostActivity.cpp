#include "platform/HostActivity.h"

#include <variant>

engine::HostObjectPtr getHostActivity() {
    const auto result =
        engine::HostBridge::instance().callStatic(kHostActivityClassName, "getActivityObject", "()Ljava/lang/Object;");
    if (!result || !std::holds_alternative<engine::HostObjectPtr>(*result)) {
        return nullptr;
    }
    return std::get<engine::HostObjectPtr>(*result);
}
