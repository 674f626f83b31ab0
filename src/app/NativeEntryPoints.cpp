/*
 * Turns the host's calls into engine terms: one hands out the application object, activity
 * creation and destruction become a custom event that the game scene uses for its banner, and the
 * rest are only logged.
 */
#include "app/NativeEntryPoints.h"

#include "common/Common.h"
#include "app/GameApplication.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

#include <string>

namespace {

// The event carries a pointer to this function's own copy of state, valid only during the
// dispatch, so a listener that needs the text later has to copy it.
void dispatchLifecycle(const char* logLine, std::string state) {
    engine::logInfo(logLine);
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        Common::getOnActivityLifecycleEventName(), &state);
}

} // namespace

void nativeOnLibraryLoad() { engine::logInfo("nativeOnLibraryLoad()"); }

engine::Application& nativeCreateApplication() {
    engine::logInfo("nativeCreateApplication()");
    // Built on the first call, not at library load; later calls return the same object.
    static GameApplication application;
    return application;
}

void nativeOnActivityCreated() { dispatchLifecycle("nativeOnActivityCreated()", "onCreated"); }
void nativeOnActivityDestroyed() { dispatchLifecycle("nativeOnActivityDestroyed()", "onDestroyed"); }
void nativeOnActivityPaused() { engine::logInfo("nativeOnActivityPaused()"); }
void nativeOnActivityResumed() { engine::logInfo("nativeOnActivityResumed()"); }
void nativeOnActivityStarted() { engine::logInfo("nativeOnActivityStarted()"); }
void nativeOnActivityStopped() { engine::logInfo("nativeOnActivityStopped()"); }
void nativeOnActivitySaveInstanceState() { engine::logInfo("nativeOnActivitySaveInstanceState()"); }
void nativeOnActivityResult() { engine::logInfo("nativeOnActivityResult()"); }
