#pragma once
// The short-lived prompts that invite the player to start a boost: the
// advertisement prompt (1) and the share prompt (2), plus the goods menu's
// own prompt. Rules raise requests; the main UI turns the last request into
// the shown prompt, which blinks after 7 seconds and ends after 10.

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

namespace engine {
class Node;
}

void checkGoodsBoostInducementStart();
void checkGoodsBoostInducementEnd(bool force);
bool isGoodsBoostInducementHurryUp();

// Shows or hides a prompt node; in its hurry-up phase the node blinks (fade
// out 0.25 s, fade in 0.5 s, wait 0.25 s, over and over) until it is shown
// calm again or hidden, which restores full opacity. Safe to call every frame.
void updateBoostInducementNode(engine::Node* node, bool visible, bool hurryUp);
