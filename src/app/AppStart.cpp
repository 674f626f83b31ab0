#include "app/AppStart.h"

#include "common/Common.h"
#include "util/TimeUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/SettingsStore.h"

#include <cstdint>
#include <string>

void recordAppStart() {
    auto& store = engine::SettingsStore::instance();
    const int startCount = store.getInteger(Common::getKeyAppStartCount(), 0);
    const int previous = store.getInteger(Common::getKeyAppPreviousTime(), 0);
    const auto now = static_cast<std::int32_t>(engine::Clock::nowSeconds());
    const int restartDays = util::getElapsedDays(now, previous);

    engine::SettingsStore::Batch record(store);
    store.setInteger(Common::getKeyAppPreviousTime(), now);
    store.setInteger(Common::getKeyAppStartCount(), startCount + 1);
    store.setInteger(Common::getKeyAppRestartDays(), restartDays);

    Common::analyticsSendEvent("AppCount", "StartCount", std::to_string(startCount + 1), 1);
    Common::analyticsSendEvent("AppCount", "RestartDays", std::to_string(restartDays), 1);
}
