#pragma once
// The host application's running activity: every platform bridge reaches the
// host's services through it. The class names are shared with the host, which
// registers its answers under them.

#include "engine/core/HostBridge.h"

#include <optional>
#include <string_view>

class HostActivity {
public:
    static constexpr const char* kClassName = "com/quillfen/velune/AppActivity";
    // The ad network's native-bridge class (banner creation and messages).
    static constexpr const char* kAdBridgeClassName = "com/quillfen/velune/ADGNativeBridge";

    static constexpr const char* kGetActivityObjectName = "getActivityObject";
    static constexpr const char* kGetActivityObjectSignature = "()Ljava/lang/Object;";

    // The running activity, or null when the host has none to give.
    static engine::HostObjectPtr get();

    // Calls a method of the running activity; nothing when there is no
    // activity or it lacks the method.
    static std::optional<engine::HostValue> call(std::string_view methodName, std::string_view signature,
                                                 const engine::HostArgs& args = {});
};
