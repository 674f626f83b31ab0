// The hairball counters of the room and of the menus, in every language,
// at every size of balance up to the cap (eighteen digits and five commas):
// the amount shrinks to fit, so every digit stays on its board, right of
// the basket and clear of the board's frame, and an amount that fits keeps
// its font size.

#include "host/HeadlessGame.h"
#include "host/HostOptions.h"
#include "host/HostSetup.h"
#include "support/DataDir.h"
#include "support/LaunchedGame.h"
#include "support/TempDir.h"

#include "app/GameImplLayer.h"
#include "model/GameData.h"
#include "room/MainRoomLayer.h"
#include "ui/MainUILayer.h"
#include "util/AmountFit.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

GameImplLayer* runningGame() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* game = dynamic_cast<GameImplLayer*>(child.get())) return game;
    }
    return nullptr;
}

struct Counter {
    const char* where;
    engine::Text* text;
    engine::Node* basket;
    engine::Node* board;
};

void expectOnItsBoard(const Counter& counter, const std::string& balance) {
    const engine::Rect text = util::screenBox(*counter.text);
    const engine::Rect board = util::screenBox(*counter.board);
    const engine::Rect basket = util::screenBox(*counter.basket);
    const std::string what = std::string(counter.where) + " at " + balance + " (" + counter.text->getString() + ")";
    EXPECT_GE(text.getMinX(), basket.getMaxX()) << what << " runs into the basket";
    EXPECT_LE(text.getMaxX(), board.getMaxX()) << what << " runs off the board";
    EXPECT_GT(text.getMidY(), board.getMinY()) << what;
    EXPECT_LT(text.getMidY(), board.getMaxY()) << what;
    // Shrunk evenly, and never below the size of the menus' prices: still
    // readable.
    constexpr float kPriceFontSize = 21.0f;
    EXPECT_FLOAT_EQ(counter.text->getScaleX(), counter.text->getScaleY()) << what;
    EXPECT_GE(static_cast<float>(counter.text->getVirtualRenderer()->getFontSize()) * counter.text->getScale(),
              kPriceFontSize)
        << what;
}

class CountersFitTheirBoardsTest : public ::testing::TestWithParam<const char*> {
protected:
    testsupport::TempDir dir_;  // outlives the game, which saves into it to the end
    testsupport::HostedGameSlate slate_;
};

TEST_P(CountersFitTheirBoardsTest, EveryDigitOfEveryBalanceUpToTheCapStaysOnTheBoard) {
    const auto parsed = host::parseHostOptions({"--headless", "--data-dir", testsupport::dataDir(), "--writable-dir",
                                                dir_.path().string(), "--language", GetParam()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    host::HostPaths paths;
    ASSERT_TRUE(host::resolveHostPaths(*parsed.options, paths));
    ASSERT_TRUE(host::applyHostSetup(*parsed.options, paths));
    host::HeadlessGame game(paths.writableDir, dir_.path().string());
    ASSERT_TRUE(game.launch());
    // The logo, then the room.
    constexpr int kFramesToTheRoom = 120;
    for (int frame = 0; frame < kFramesToTheRoom; ++frame) game.target().runFrame();
    GameImplLayer* scene = runningGame();
    ASSERT_NE(scene, nullptr);
    MainRoomLayer* room = scene->getRoom();
    MainUILayer* ui = scene->getMainUI();
    ASSERT_TRUE(room && ui && room->getCountText() && ui->getCountText());
    const Counter counters[] = {
        {"the room's counter", room->getCountText(), room->getCountBasket(),
         room->getCountText()->getParent()->getChildByName("board")},
        {"the menus' counter", ui->getCountText(), ui->getBoard()->find("//basket"), ui->getBoard()->find("//board")},
    };

    const char* const balances[] = {"0", "12,345", "99,999,999", "100,000,000", "123,456,789,012",
                                    "1,000,000,000,000", "1,000,000,000,000,000", "999,999,999,999,999,999"};
    for (const std::string balance : balances) {
        std::string digits = balance;
        std::erase(digits, ',');
        getGameData().currentHoldProduction.fromString(digits);
        game.target().runFrame();
        for (const Counter& counter : counters) {
            ASSERT_TRUE(counter.basket && counter.board) << counter.where;
            EXPECT_EQ(counter.text->getString(), balance) << counter.where;
            expectOnItsBoard(counter, balance);
        }
    }
    // Short amounts keep the board's font size.
    getGameData().currentHoldProduction = 12345;
    game.target().runFrame();
    for (const Counter& counter : counters) EXPECT_FLOAT_EQ(counter.text->getScale(), 1.0f) << counter.where;
}

INSTANTIATE_TEST_SUITE_P(Languages, CountersFitTheirBoardsTest, ::testing::Values("ja", "en", "zh-Hans"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param) == "zh-Hans" ? "zh" : language.param;
                         });

} // namespace
