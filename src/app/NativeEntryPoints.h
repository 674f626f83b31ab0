#pragma once
// The entries the host application calls: loading the library, creating the
// application object, and its activity's lifecycle. Created and destroyed
// become the custom event Common::getOnActivityLifecycleEventName(), whose
// user data is a `std::string*` holding "onCreated" or "onDestroyed".

#include "engine/core/Application.h"

void nativeOnLibraryLoad();
// The one GameApplication of the process (created by the first call).
engine::Application& nativeCreateApplication();

void nativeOnActivityCreated();
void nativeOnActivityDestroyed();
void nativeOnActivityPaused();
void nativeOnActivityResumed();
void nativeOnActivityStarted();
void nativeOnActivityStopped();
void nativeOnActivitySaveInstanceState();
void nativeOnActivityResult();
