#pragma once
// The sound and music files that the game scene and the room play.

namespace roomsound {

inline constexpr const char* kNormalMusic = "sound/bgm/normal.wav";
inline constexpr const char* kBoostMusic = "sound/bgm/boost.wav";
inline constexpr const char* kGather = "sound/se/gather.wav";
inline constexpr const char* kCatTap = "sound/se/cat_tap.wav";
inline constexpr const char* kDelusion = "sound/se/delusion.wav";
inline constexpr const char* kSwipe = "sound/se/swipe.wav";

}  // namespace roomsound
