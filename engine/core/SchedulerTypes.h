#pragma once
// Shared by the scheduler and the nodes that use it.

#include <functional>
#include <limits>

namespace engine {

// A timer callback receives the time its run stands for: the interval, or the
// delay for the first run after a delay.
using SchedulerCallback = std::function<void(float dt)>;

inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

} // namespace engine
