// The byte layout of the saved structs is part of every save on disk: a
// change here would make old saves unreadable, so the compiler checks it.
// (Built with access checks off, so that offsetof may name the generated
// structs' private members.)

#include "model/savedata_generated.h"
#include "model/savedata_v2_generated.h"

#include <cstddef>
#include <type_traits>

namespace {

using namespace savedata;

// Holds compile-time checks only and adds nothing at run time. Structs are pinned by size,
// alignment and member offset, because their bytes lie directly in the buffer; tables are pinned
// by the vtable slot of each field, because their fields are looked up through it. A failed
// assertion means that the schema no longer matches existing saves.
template <typename T> constexpr bool kStoredInline = std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>;
static_assert(kStoredInline<CatData> && kStoredInline<GoodsData> && kStoredInline<StoryData> &&
              kStoredInline<SettingData> && kStoredInline<GameRulesData>);

// The flag at 0 is padded to 4, the level fills 4 to 7 and the time 8 to 15. Entries lie 16 bytes
// apart, so cat 3 starts at byte 48 of the list.
static_assert(sizeof(CatData) == 16 && alignof(CatData) == 8);
static_assert(offsetof(CatData, isUnlock_) == 0);
static_assert(offsetof(CatData, level_) == 4);
static_assert(offsetof(CatData, lastSelectTime_) == 8);

static_assert(sizeof(GoodsData) == 24 && alignof(GoodsData) == 8);
static_assert(offsetof(GoodsData, isUnlock_) == 0);
static_assert(offsetof(GoodsData, level_) == 4);
static_assert(offsetof(GoodsData, makeStartTime_) == 8);
static_assert(offsetof(GoodsData, makeWaitTime_) == 16);

// With a size of 1 the single flag can only be at offset 0, so no offset check is needed.
static_assert(sizeof(StoryData) == 1 && alignof(StoryData) == 1);

static_assert(sizeof(SettingData) == 3 && alignof(SettingData) == 1);
static_assert(offsetof(SettingData, isBGM_) == 0);
static_assert(offsetof(SettingData, isSE_) == 1);
static_assert(offsetof(SettingData, isNotification_) == 2);

// Ten members, each starting on a multiple of 8: the flags and the integer are padded up to the
// next one, which gives 80 bytes.
static_assert(sizeof(GameRulesData) == 80 && alignof(GameRulesData) == 8);
static_assert(offsetof(GameRulesData, isBoost_) == 0);
static_assert(offsetof(GameRulesData, boostElapsedTime_) == 8);
static_assert(offsetof(GameRulesData, lastTapTime_) == 16);
static_assert(offsetof(GameRulesData, tapHairballNum_) == 24);
static_assert(offsetof(GameRulesData, tapHairballRecoveryStartTime_) == 32);
static_assert(offsetof(GameRulesData, isDreamTimer_) == 40);
static_assert(offsetof(GameRulesData, dreamElapsedTime_) == 48);
static_assert(offsetof(GameRulesData, dreamAppearTime_) == 56);
static_assert(offsetof(GameRulesData, isDreamAppearTimeRenew_) == 64);
static_assert(offsetof(GameRulesData, dreamWaitStartTime_) == 72);

// Table fields by slot: slot s lives at vtable offset 4 + 2 s.
constexpr int slot(int s) { return 4 + 2 * s; }

// The first 4 bytes of a vtable hold its own size and the table's, so slot 0 is at 4 and slot 2 at
// 8.
static_assert(HairballData::VT_KIND == slot(0) && HairballData::VT_PRODUCTION == slot(1) &&
              HairballData::VT_IMAGEINDEX == slot(2));

static_assert(RecordData::VT_TAPCOUNT == slot(0) && RecordData::VT_TAPPRODUCTION == slot(1) &&
              RecordData::VT_TOTALPRODUCTION == slot(2) && RecordData::VT_BESTHOLDPRODUCTION == slot(3) &&
              RecordData::VT_TAPPOINTPERONE == slot(4) && RecordData::VT_AUTOPOINTPERONE == slot(5) &&
              RecordData::VT_STARTDATE == slot(6));

// New fields must take the next slot after 14. One put in between would shift the later ones, and
// old saves would be read into the wrong fields. A save written before a slot existed gives the
// default, which the loader relies on for lastADBoostInducementTime.
static_assert(SaveData::VT_VERSION == slot(0) && SaveData::VT_CATDATA == slot(1) &&
              SaveData::VT_GOODSDATA == slot(2) && SaveData::VT_STORYDATA == slot(3) &&
              SaveData::VT_HAIRBALLDATA == slot(4) && SaveData::VT_RECORDDATA == slot(5) &&
              SaveData::VT_SETTINGDATA == slot(6) && SaveData::VT_CURRENTCATINDEX == slot(7) &&
              SaveData::VT_CURRENTHOLDPRODUCTION == slot(8) && SaveData::VT_UNLOCKACHIEVEMENT == slot(9) &&
              SaveData::VT_HAIRBALLNUM == slot(10) && SaveData::VT_GAMERULESDATA == slot(11) &&
              SaveData::VT_LASTBACKGROUNDTIME == slot(12) && SaveData::VT_TUTORIALSTEP == slot(13) &&
              SaveData::VT_LASTADBOOSTINDUCEMENTTIME == slot(14));

using V2 = savedata_v2::SaveDataV2;
// The version has slot 0 here as in V1.
static_assert(V2::VT_VERSION == slot(0) && V2::VT_DREAMTAPHAIRBALLCOUNT == slot(1) &&
              V2::VT_ISDREAMTAPAPPEAR == slot(2) && V2::VT_PLACEMENTOBJECTINDEX == slot(3));

} // namespace
