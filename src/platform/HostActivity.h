#pragma once
// The host application's activity: the one host class the game's bridges
// call. Its static getActivityObject hands out the running activity, whose
// methods answer device queries and forward analytics, ads, shares and
// reminders.

#include "engine/core/HostBridge.h"

inline constexpr const char* kHostActivityClassName = "org/velune/Velune";

// The running activity, or null when the host cannot give it.
engine::HostObjectPtr getHostActivity();
