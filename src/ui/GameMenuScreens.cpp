/*
 * Builds each screen behind the game menu's buttons and hands it back as a plain node, so code
 * that includes only the header needs none of the five screen classes.
 */
#include "ui/GameMenuScreens.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"
#include "ui/RearrangingLayer.h"
#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"

// Each screen closes itself; the menu gives it no close action.
engine::RefPtr<engine::Node> createRecordScreen() { return RecordLayer::create(); }
engine::RefPtr<engine::Node> createDiaryScreen() { return StoryLayer::create(); }
engine::RefPtr<engine::Node> createHowtoScreen() { return HowtoLayer::create(); }
engine::RefPtr<engine::Node> createRearrangingScreen() { return RearrangingLayer::create(); }
engine::RefPtr<engine::Node> createCreditScreen() { return CreditLayer::create(); }
