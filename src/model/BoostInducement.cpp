/*
 * Runs two independent prompts from request to timed end. A request only marks the game data; the
 * start checks turn it into a shown prompt and clear it, and the end checks take the prompt down.
 * Advertisement and share prompts use one request slot, so the last request before a start check
 * wins. No timer runs here: time is compared only when a check is called.
 */
#include "model/BoostInducement.h"

#include "engine/base/Clock.h"
#include "model/GameData.h"

#include <cstdint>

namespace {

constexpr int kQuickReturnStory = 4;
constexpr double kQuickReturnSeconds = 21600.0;  // 6 hours
constexpr double kSlowReturnSeconds = 129600.0;  // 36 hours

// Both limits are strict: a prompt started at 1000 hurries only after 1007 and is over only after
// 1010.
bool isPromptOver(double startTime) { return engine::Clock::now() > startTime + GameData::kBoostInducementTime; }
bool isPromptHurryUp(double startTime) {
    return engine::Clock::now() > startTime + GameData::kBoostInducementHurryUpTime;
}

} // namespace

void requestADBoostInducement() { getGameData().boostInducementRequest = kBoostInducementAD; }
void requestSNSBoostInducement() { getGameData().boostInducementRequest = kBoostInducementSNS; }
void requestGoodsBoostInducement() { getGameData().isGoodsBoostInducementRequest = true; }

void checkRequestADBoostInducementForElapsedTime() {
    const auto& data = getGameData();
    if (data.lastADBoostInducementTime <= 0) {
        return;
    }
    const double wait = getStoryData(kQuickReturnStory).isOpen ? kQuickReturnSeconds : kSlowReturnSeconds;
    // Once due, each call raises the request again, until a start check stamps a new last time.
    // Last shown at 100000, the prompt is due from 121600 with the story open, otherwise from
    // 229600.
    if (engine::Clock::now() >= data.lastADBoostInducementTime + wait) {
        requestADBoostInducement();
    }
}

void checkBoostInducementStart() {
    auto& data = getGameData();
    if (data.boostInducementRequest != kBoostInducementNone) {
        const double now = engine::Clock::now();
        // A start also replaces a prompt that is still showing and restarts its time.
        data.boostInducementType = data.boostInducementRequest;
        data.boostInducementStartTime = now;
        // A share prompt leaves this stamp alone, so it does not delay the next advertisement
        // prompt.
        if (data.boostInducementRequest == kBoostInducementAD) {
            data.lastADBoostInducementTime = now;
        }
    }
    data.boostInducementRequest = kBoostInducementNone;
}

void checkBoostInducementEnd(bool force) {
    auto& data = getGameData();
    if (data.boostInducementType != kBoostInducementNone && (force || isPromptOver(data.boostInducementStartTime))) {
        data.boostInducementType = kBoostInducementNone;
    }
}

bool isBoostInducementHurryUp() {
    const auto& data = getGameData();
    return data.boostInducementType != kBoostInducementNone && isPromptHurryUp(data.boostInducementStartTime);
}

void checkGoodsBoostInducementStart() {
    auto& data = getGameData();
    if (data.isGoodsBoostInducementRequest) {
        data.isGoodsBoostInducement = true;
        data.goodsBoostInducementStartTime = engine::Clock::now();
    }
    data.isGoodsBoostInducementRequest = false;
}

void checkGoodsBoostInducementEnd(bool force) {
    auto& data = getGameData();
    if (data.isGoodsBoostInducement && (force || isPromptOver(data.goodsBoostInducementStartTime))) {
        data.isGoodsBoostInducement = false;
    }
}

bool isGoodsBoostInducementHurryUp() {
    const auto& data = getGameData();
    return data.isGoodsBoostInducement && isPromptHurryUp(data.goodsBoostInducementStartTime);
}
