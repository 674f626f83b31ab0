#include "app/AppStart.h"

#include "common/Common.h"
#include "util/TimeUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

void recordAppStart() {
    auto& store = engine::SettingsStore::instance();
    // The store keeps 32-bit integers: the count stops at its largest value
    // (a damaged store may hold anything), and the time is kept unsigned,
    // which holds until 2106.
    const int startCount =
        std::clamp(store.getInteger(Common::getKeyAppStartCount(), 0), 0, std::numeric_limits<int>::max() - 1);
    const std::int64_t previous = static_cast<std::uint32_t>(store.getInteger(Common::getKeyAppPreviousTime(), 0));
    const std::int64_t now = engine::Clock::nowSeconds();
    const int restartDays = util::getElapsedDays(now, previous);

    engine::SettingsStore::Batch record(store);
    store.setInteger(Common::getKeyAppPreviousTime(), static_cast<int>(static_cast<std::uint32_t>(now)));
    store.setInteger(Common::getKeyAppStartCount(), startCount + 1);
    store.setInteger(Common::getKeyAppRestartDays(), restartDays);

    Common::analyticsSendEvent("AppCount", "StartCount", std::to_string(startCount + 1), 1);
    Common::analyticsSendEvent("AppCount", "RestartDays", std::to_string(restartDays), 1);
}
