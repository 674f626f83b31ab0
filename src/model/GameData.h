#pragma once
// The one game state record: every cat, goods and story, the hairballs left in
// the room, the running timers and counters, lifetime records and the player's
// switches, beside the game's tuning constants. Screens and rules change it in
// place through the accessors at the end of this header; derived values
// (prices, productions, effect values) are recomputed by updateLevelData after
// every load and reset, never trusted from storage.

#include "model/InfInt.h"

#include <array>
#include <cstdint>

struct GameData {
    static constexpr int kCatSlotNum = 32;
    static constexpr int kGoodsSlotNum = 32;
    static constexpr int kStorySlotNum = 32;
    static constexpr int kHairballSlotNum = 256;
    static constexpr int kAchievementNum = 50;
    static constexpr int kPlacementPlaceNum = 12;
    // Cats, goods and stories that exist; the slots above them stay at their defaults.
    static constexpr int kCatNum = 15;
    static constexpr int kGoodsNum = 15;
    static constexpr int kStoryNum = 15;
    static constexpr int kCatLevelMax = 300;
    static constexpr int kGoodsLevelMax = 100;

    struct CatData {
        bool isUnlock = false;
        int level = 0;
        InfInt price = 0;
        InfInt effectedPrice = 0;
        InfInt autoPoint = 0;
        InfInt tapPoint = 0;
        int status = 0;  // 0 normal, 1 second status, 2 away
        bool isNew = false;
        double lastSelectTime = 0;
    };

    struct GoodsData {
        enum Effect : int {
            kEffectNone = 0,
            kEffectAutoProduction = 1,
            kEffectTapProduction = 2,
            kEffectBoost = 3,
            kEffectCatPrice = 4,   // negative values are discounts
            kEffectGoodsPrice = 5, // negative values are discounts
            kEffectDreamProduction = 6,
            kEffectDreamTapAppear = 7,
        };

        bool isUnlock = false;
        int level = 0;
        InfInt price = 0;
        InfInt effectedPrice = 0;
        double makeStartTime = 0;
        double makeWaitTime = 0;  // 0 when not making
        Effect effect = kEffectNone;
        float effectValue = 0;    // percent at the current level
        bool isNew = false;
        bool isLevelChanged = false;
        bool isFinishNoticeShown = false;  // memory only, never saved
    };

    struct StoryData {
        bool isOpen = false;
    };

    // One hairball lying in the room when it was last saved; the room owns
    // the meaning of kind and imageIndex.
    struct HairballData {
        int kind = 0;
        InfInt production = 0;
        int imageIndex = 0;
    };

    struct GameRulesData {
        bool isBoost = false;
        double boostElapsedTime = 0;
        double lastTapTime = 0;
        int tapHairballNum = 200;
        double tapHairballRecoveryStartTime = 0;
        bool isDreamTimer = false;
        double dreamElapsedTime = 0;
        double dreamAppearTime = 0;
        bool isDreamAppearTimeRenew = false;
        double dreamWaitStartTime = 0;
        int dreamHairballNum = 0;
        int dreamImageIndex = 0;
        int dreamTapHairballCount = 0;
        bool isDreamTapAppear = false;
    };

    struct RecordData {
        InfInt tapCount = 0;
        InfInt tapProduction = 0;
        InfInt totalProduction = 0;
        InfInt bestHoldProduction = 0;
        InfInt tapPointPerOne = 0;
        InfInt autoPointPerOne = 0;
        // Calendar seconds of the first start, unsigned: right until 2106.
        std::uint32_t startDate = 0;
    };

    struct SettingData {
        bool isBGM = true;
        bool isSE = true;
        bool isNotification = true;
    };

    struct TutorialData {};

    GameData();

    std::array<CatData, kCatSlotNum> catData;
    std::array<GoodsData, kGoodsSlotNum> goodsData;
    std::array<StoryData, kStorySlotNum> storyData;
    std::array<HairballData, kHairballSlotNum> hairballData;
    int hairballNum = 0;
    GameRulesData gameRulesData;
    RecordData recordData;
    SettingData settingData;
    int currentCatIndex = 0;
    InfInt currentHoldProduction = 0;
    std::array<bool, kAchievementNum> unlockAchievement{};
    int boostInducementType = 0;  // 0 none, 1 advertisement, 2 SNS share
    bool isGoodsBoostInducement = false;
    int boostInducementRequest = 0;  // same codes
    bool isGoodsBoostInducementRequest = false;
    double boostInducementStartTime = 0;
    double goodsBoostInducementStartTime = 0;
    int tutorialStep = 0;
    double lastBackgroundTime = 0;
    int foregroundTapCount = 0;
    double lastADBoostInducementTime = 0;
    int tutorialHairballEmptyCount = 0;
    bool isShowData = false;
    std::array<int, kPlacementPlaceNum> placementObjectIndex;  // -1 = nothing chosen

    // Tuning constants; times in seconds.
    static const InfInt kTapCountMax;
    static const InfInt kProductionCountMax;
    static constexpr int kContinueDatesMax = 999;
    static constexpr int kActiveHairballMax = 200;
    static constexpr int kAutoGatherHairballThreshold = 180;
    static constexpr int kAutoGatherHairballNum = 20;
    static constexpr float kAutoHairballInterval = 30.0f;
    static constexpr float kAutoHairballOneInterval = 0.05f;
    static constexpr int kAutoHairballNum = 20;
    static constexpr int kTapHairballMax = 200;
    static constexpr int kTapHairballOnceMaxNum = 4;
    static constexpr int kTapHairballRecoveryNum = 20;
    static constexpr float kTapHairballRecoveryTime = 30.0f;
    static constexpr int kGroomingHairballNumMin = 5;
    static constexpr int kGroomingHairballNumMax = 6;
    static constexpr float kGroomingArmInterval = 0.5f;
    static constexpr float kGroomingFootInterval = 0.2f;
    static constexpr float kDreamOmenPreviousTime = 5.0f;
    static constexpr float kDreamFirstAppearTimeMin = 60.0f;
    static constexpr float kDreamFirstAppearTimeMax = 120.0f;
    static constexpr float kDreamAppearTimeMin = 600.0f;
    static constexpr float kDreamAppearTimeMax = 900.0f;
    static constexpr float kDreamWaitTime = 30.0f;
    static constexpr int kDreamTapAppearHairballNum = 100;
    static constexpr float kResumeHairballMaxTime = 10800.0f;
    static constexpr float kResumeHairballRate = 0.8f;
    static constexpr float kResumeMaxAddCount = 360.0f;
    static constexpr float kResumeAddNumPerCount = 5.0f / 9.0f;
    static constexpr float kBoostInducementTime = 10.0f;
    static constexpr float kBoostInducementHurryUpTime = 7.0f;
    static constexpr float kBoostTime = 30.0f;
};

// [SECTION] Accessors. None checks its index: callers pass 0..14 for cats,
// goods and stories, 0..255 for hairballs.
// Inline: the rules read them several hundred times a frame.
inline GameData& getGameData() {
    static GameData gameData;
    return gameData;
}
inline GameData::CatData& getCatData(int index) { return getGameData().catData[index]; }
inline GameData::GoodsData& getGoodsData(int index) { return getGameData().goodsData[index]; }
inline GameData::StoryData& getStoryData(int index) { return getGameData().storyData[index]; }
inline GameData::HairballData& getHairballData(int index) { return getGameData().hairballData[index]; }
GameData::CatData& getCurrentCatData();

// One-based numbers, as the asset names and analytics use them.
int getCurrentCatIndex();
int arrayIndexToIndex(int index);
int catArrayIndexToCatNo(int index);
int getCurrentCatNo();

// Counted over the 15 real cats, goods and stories.
int getCatUnlockNum();
int getGoodsUnlockNum();
int getStoryUnlockNum();

// Taps the first tutorial step waits for, and empty taps of the hairball step.
int getTutorialTapCount();
int getTutorialHairballEmptyCount();
