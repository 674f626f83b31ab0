#include "ui/GameMenuScreens.h"

#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"

// Each screen closes itself; the menu gives it no close action.
engine::RefPtr<engine::Node> createRecordScreen() { return RecordLayer::create(); }
engine::RefPtr<engine::Node> createDiaryScreen() { return StoryLayer::create(); }
// The how-to, rearranging and credits screens come with their own layers.
engine::RefPtr<engine::Node> createHowtoScreen() { return nullptr; }
engine::RefPtr<engine::Node> createRearrangingScreen() { return nullptr; }
engine::RefPtr<engine::Node> createCreditScreen() { return nullptr; }
