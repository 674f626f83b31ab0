/*
 * Maps each channel to its store key and base volume, clamps slider percentages on both writing
 * and reading, and scales the volume by them.
 */
#include "common/VolumeSettings.h"

#include "common/Common.h"

#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFullVolume = 100;

std::string keyOf(VolumeChannel channel) {
    return channel == VolumeChannel::Music ? Common::getKeyBGMVolumePercent() : Common::getKeySEVolumePercent();
}

} // namespace

int getVolumePercent(VolumeChannel channel) {
    return std::clamp(engine::SettingsStore::instance().getInteger(keyOf(channel), kFullVolume), 0, kFullVolume);
}

void setVolumePercent(VolumeChannel channel, int percent) {
    engine::SettingsStore::instance().setInteger(keyOf(channel), std::clamp(percent, 0, kFullVolume));
}

float getEffectiveVolume(VolumeChannel channel, bool on) {
    return getEffectiveVolume(channel, on, getVolumePercent(channel));
}

float getEffectiveVolume(VolumeChannel channel, bool on, int percent) {
    if (!on) return 0.0f;
    const float base = channel == VolumeChannel::Music ? Common::getBGMVolume() : Common::getSEVolume();
    // The float product comes before the division to keep the fraction: music at 50 gives 0.2 * 50
    // / 100 = 0.1, where the integer division 50 / 100 would give 0.
    return base * static_cast<float>(std::clamp(percent, 0, kFullVolume)) / kFullVolume;
}
