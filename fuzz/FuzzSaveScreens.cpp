// A save as the game starts from it and shows it: the buffers go into the
// store, the launch loads them (repairing and keeping aside what it must),
// then the home screen is built and drawn, and the cat menu and the goods
// menu over it, one frame each. What a save holds (a balance of 300,000
// digits, a wait of 1e308 seconds) reaches every label and counter here;
// scripts/fuzz gives this target inputs large enough to hold such a balance.
//
// Input: a 4-byte little-endian length, the "VASD" buffer of that length,
// then the "VASDV2" buffer (absent when empty, as in an old save).

#include "FuzzTarget.h"

#include "app/GameLayer.h"
#include "common/Common.h"
#include "model/GameData.h"
#include "model/Persistence.h"
#include "model/SaveDataWriter.h"
#include "ui/CatMenuLayer.h"
#include "ui/GoodsMenuLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

#include <cstdlib>
#include <memory>

namespace {

std::string joined(const SaveBytes& v1, const SaveBytes& v2) {
    std::string input(4, '\0');
    for (int i = 0; i < 4; ++i) input[static_cast<std::size_t>(i)] = static_cast<char>((v1.size() >> (8 * i)) & 0xff);
    input.append(v1.begin(), v1.end());
    input.append(v2.begin(), v2.end());
    return input;
}

void setUpScreensOnce() {
    static const bool done = [] {
        fuzz::setUpOnce();
        fuzz::searchOnce(fuzz::Search::ShippedData);
        engine::setLanguageOverride("en");
        engine::AudioEngine::instance().useNullBackend();
        // A save that must be kept aside is written here, and cleared after each input.
        engine::FileUtils::instance().setWritablePath(fuzz::scratchDir() + "/");
        return true;
    }();
    (void)done;
}

engine::Renderer& renderer() {
    static const std::unique_ptr<engine::Renderer> headless = engine::Renderer::createHeadless(360, 640);
    if (!headless) std::abort();
    return *headless;
}

void drawFrame() {
    engine::Director::instance().tick(1.0f / 60);
    engine::SceneDrawer::drawRunningScene(renderer());
    renderer().endFrame();
}

} // namespace

namespace fuzz {

std::vector<std::string> generatedSeeds() {
    setUpScreensOnce();
    setUpGameTablesOnce();
    std::vector<std::string> seeds;
    const auto add = [&seeds] {
        seeds.push_back(joined(buildSaveDataV1(getGameData()), buildSaveDataV2(getGameData())));
    };
    getGameData() = GameData();
    resetGameData();
    add();
    for (int i = 0; i < 8; ++i) {
        getGameData().catData[static_cast<std::size_t>(i)] = {.isUnlock = true, .level = 40 * i + 1};
    }
    for (int i = 0; i < 6; ++i) getGameData().goodsData[static_cast<std::size_t>(i)].level = 10 * i + 1;
    getGameData().goodsData[6].makeWaitTime = 30;
    getGameData().currentHoldProduction.fromString("1000000000000");
    add();
    // The balance that once crashed every start, and the wait time that
    // overflowed the goods menu.
    getGameData().currentHoldProduction.fromString(std::string(300000, '9'));
    getGameData().goodsData[6].makeWaitTime = 1e308;
    add();
    return seeds;
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpScreensOnce();
    std::size_t v1Size = 0;
    for (std::size_t i = 0; i < 4 && i < size; ++i) v1Size |= static_cast<std::size_t>(data[i]) << (8 * i);
    const std::size_t rest = size > 4 ? size - 4 : 0;
    v1Size = std::min(v1Size, rest);
    const std::uint8_t* v1 = data + (size > 4 ? 4 : size);

    auto& store = engine::SettingsStore::instance();
    store.reset(); // in memory: nothing of the input reaches a file but a kept-aside copy
    store.setData(Common::getKeySaveData(), SaveBytes(v1, v1 + v1Size));
    if (rest > v1Size) store.setData(Common::getKeySaveDataV2(), SaveBytes(v1 + v1Size, v1 + rest));
    getGameData() = GameData();
    initGameData();

    engine::Director& director = engine::Director::instance();
    auto scene = GameLayer::createScene();
    if (scene) {
        director.runWithScene(scene);
        drawFrame();
        for (const auto& menu : {engine::RefPtr<engine::Node>(CatMenuLayer::create()),
                                 engine::RefPtr<engine::Node>(GoodsMenuLayer::create())}) {
            if (!menu) continue;
            scene->addChild(menu);
            drawFrame();
            menu->removeFromParent();
        }
    }
    director.reset();
    store.reset();
    fuzz::clearScratchDir();
    return 0;
}
