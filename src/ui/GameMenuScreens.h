#pragma once
// The screens the game menu's buttons open, one function each. A screen
// that this build does not have yet gives null, and its button only plays
// the tap sound.

#include "engine/core/Node.h"

engine::RefPtr<engine::Node> createRecordScreen();
engine::RefPtr<engine::Node> createDiaryScreen();
engine::RefPtr<engine::Node> createHowtoScreen();
engine::RefPtr<engine::Node> createRearrangingScreen();
engine::RefPtr<engine::Node> createCreditScreen();
