#pragma once
// The short-lived prompts that invite the player to start a boost: the
// advertisement prompt (1) and the share prompt (2), plus the goods menu's
// own prompt. Rules raise requests; the main UI turns the last request into
// the shown prompt, which blinks after 7 seconds and ends after 10
// (util/BoostInducementNode.h shows it).

inline constexpr int kBoostInducementNone = 0;
inline constexpr int kBoostInducementAD = 1;
inline constexpr int kBoostInducementSNS = 2;

void requestADBoostInducement();
void requestSNSBoostInducement();
void requestGoodsBoostInducement();

// The advertisement prompt comes back by itself 6 hours after it was last
// shown once story 4 is open, 36 hours otherwise; never before it was shown.
void checkRequestADBoostInducementForElapsedTime();
void checkBoostInducementStart();
void checkBoostInducementEnd(bool force);
bool isBoostInducementHurryUp();

void checkGoodsBoostInducementStart();
void checkGoodsBoostInducementEnd(bool force);
bool isGoodsBoostInducementHurryUp();
