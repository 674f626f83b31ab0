#pragma once
// The host application's activity: the one host class the game's bridges
// call. Its static getActivityObject hands out the running activity, whose
// methods answer device queries and forward analytics, ads, shares and
// reminders. The ad network's own native-bridge class creates banners.

#include "engine/base/HostBridge.h"

#include <optional>
#include <string_view>

inline constexpr const char* kHostActivityClassName = "org/velune/Velune";
inline constexpr const char* kAdBridgeClassName = "org/velune/ADGNativeBridge";

inline constexpr const char* kGetActivityObjectName = "getActivityObject";
inline constexpr const char* kGetActivityObjectSignature = "()Ljava/lang/Object;";

// The running activity, or null when the host cannot give it.
engine::HostObjectPtr getHostActivity();

// Calls a method of the running activity; nothing when there is no activity
// or it lacks the method.
std::optional<engine::HostValue> callHostActivity(std::string_view methodName, std::string_view signature,
                                                  const engine::HostArgs& args = {});
