#pragma once
// The game menu's volume sliders, 0 to 100 %, kept in the settings store
// beside the music and sound switches the save keeps. The switches keep
// their meaning: one that is off is silent whatever its slider says; one
// that is on plays at its base volume (Common::getBGMVolume, getSEVolume)
// times its slider.

enum class VolumeChannel { Music, Effects };

// 100 when never set; a stored value out of range is held to 0..100.
int getVolumePercent(VolumeChannel channel);
// Held to 0..100.
void setVolumePercent(VolumeChannel channel, int percent);
// What the audio manager is given for the channel with its switch `on`
// (and its slider at `percent`, the stored one when not given).
float getEffectiveVolume(VolumeChannel channel, bool on);
float getEffectiveVolume(VolumeChannel channel, bool on, int percent);
