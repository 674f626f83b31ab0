#pragma once
// The screens the main UI opens but does not build itself: the three menus
// it hosts (cat, goods, game menu), the story unlock screen and the store
// page of the review prompt's "yes". Each is reached through one table
// entry or one function here, so the main UI runs with whichever of them
// the game has, and tests put stand-ins in their place.
//
// Adding a menu: include its header in MainUIScreens.cpp and set its slot
// of menuFactories to createHostedMenu<TheMenuLayer>.

#include "util/MainUILayerInterface.h"

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

#include <functional>

// A menu layer as the main UI holds it: the node in the scene and the same
// object seen through the menu interface.
struct HostedMenu {
    engine::RefPtr<engine::Node> layer;
    util::mainUILayerInterface* menu = nullptr;
    explicit operator bool() const { return layer && menu; }
};

// Menu slots, in the order of MainUILayer::getMenuLayer.
inline constexpr int kMenuCat = 0;
inline constexpr int kMenuGoods = 1;
inline constexpr int kMenuGame = 2;
inline constexpr int kMenuCount = 3;

using HostedMenuFactory = HostedMenu (*)();

template <class MenuLayer>
HostedMenu createHostedMenu() {
    engine::RefPtr<MenuLayer> layer = MenuLayer::create();
    util::mainUILayerInterface* menu = layer.get();
    return {std::move(layer), menu};
}

// A new menu for the slot; none for a slot outside 0..2 or a menu the game
// does not have.
HostedMenu createMainUIMenu(int index);
// Replaces the factory of a slot (tests); gives back the one it replaced.
HostedMenuFactory setMainUIMenuFactory(int index, HostedMenuFactory factory);

// The story unlock screen of `story`, which calls `onClose` once it has
// closed; none when the game has no such screen.
using StoryUnlockFactory = std::function<engine::RefPtr<engine::Node>(int story, std::function<void()> onClose)>;
engine::RefPtr<engine::Node> createStoryUnlockScreen(int story, std::function<void()> onClose);
StoryUnlockFactory setStoryUnlockFactory(StoryUnlockFactory factory);

// This game's page in the application store, opened for a player who
// agreed to rate it.
void openThisGamesStorePage();
