/*
 * Holds two replaceable sources of screens: an array of function pointers, one per menu slot, and
 * a single function for the story unlock screen. The create functions read whichever factory is
 * installed at the moment of the call, so a replacement affects only screens made afterwards. A
 * bad slot or an absent factory gives an empty result, which callers must check for.
 */
#include "ui/MainUIScreens.h"

#include "common/Common.h"
#include "ui/CatMenuLayer.h"
#include "ui/GameMenuLayer.h"
#include "ui/GoodsMenuLayer.h"
#include "ui/StoryUnLockLayer.h"

#include <array>
#include <utility>

namespace {

// One line per menu: the slot's create function, or nullptr while the game
// has no such menu.
std::array<HostedMenuFactory, kMenuCount> menuFactories = {
    createHostedMenu<CatMenuLayer>,    // kMenuCat
    createHostedMenu<GoodsMenuLayer>,  // kMenuGoods
    createHostedMenu<GameMenuLayer>,   // kMenuGame
};

bool isMenuSlot(int index) { return index >= 0 && index < kMenuCount; }

engine::RefPtr<engine::Node> createShippedStoryUnlockScreen(int story, std::function<void()> onClose) {
    engine::RefPtr<StoryUnLockLayer> screen = StoryUnLockLayer::create(story);
    // If creation fails, onClose is dropped without being called.
    if (screen) screen->setCloseCallback(std::move(onClose));
    return screen;
}

StoryUnlockFactory& storyUnlockFactory() {
    // A local static is built on the first call, so the factory is ready even if it is used during
    // static initialisation.
    static StoryUnlockFactory factory = createShippedStoryUnlockScreen;
    return factory;
}

} // namespace

HostedMenu createMainUIMenu(int index) {
    if (!isMenuSlot(index)) return {};
    const HostedMenuFactory factory = menuFactories[static_cast<std::size_t>(index)];
    return factory ? factory() : HostedMenu{};
}

HostedMenuFactory setMainUIMenuFactory(int index, HostedMenuFactory factory) {
    // A null result can mean a bad index or a slot that was empty. For a valid slot, passing the
    // result back in restores the earlier state.
    if (!isMenuSlot(index)) return nullptr;
    HostedMenuFactory& slot = menuFactories[static_cast<std::size_t>(index)];
    return std::exchange(slot, factory);
}

engine::RefPtr<engine::Node> createStoryUnlockScreen(int story, std::function<void()> onClose) {
    const StoryUnlockFactory& factory = storyUnlockFactory();
    return factory ? factory(story, std::move(onClose)) : engine::RefPtr<engine::Node>{};
}

StoryUnlockFactory setStoryUnlockFactory(StoryUnlockFactory factory) {
    return std::exchange(storyUnlockFactory(), std::move(factory));
}

void openThisGamesStorePage() { Common::openAppPageURL(); }
