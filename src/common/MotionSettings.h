#pragma once
// Reduced motion: screens and menus fade in place instead of growing or
// sliding, the boost's glow holds still instead of pulsing and its prompts
// fade gently instead of blinking, and hairballs land without their hop.
// Only the look changes: every rule, timer and callback keeps its time.
//
// What decides it, first that answers: the player's own choice in the
// notebook (kept in the settings store once made, on or off), else the
// run's default, which the host sets from --reduced-motion or the desktop's
// preference, else off.

// Whether this frame's motion is the reduced one.
bool isReducedMotion();
// The notebook's switch: stored, and from now on the answer.
void setReducedMotion(bool on);
// The host's default for a player who has not chosen; off until set. Kept
// for the process, never stored.
void setReducedMotionDefault(bool on);
