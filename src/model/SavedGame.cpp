/*
 * Decides whether a pair of buffers can be loaded and draws a short summary from V1. The summary
 * dereferences V1 without checking it, so problemOfSavedGame must have come back empty first.
 */
#include "model/SavedGame.h"

#include "model/StoredAmounts.h"

#include <string_view>

namespace {

std::string problemText(std::string_view key, SaveBufferProblem problem) {
    return std::string(key) + ": " + std::string(describeSaveBufferProblem(problem));
}

} // namespace

std::string problemOfSavedGame(const SavedGame& game) {
    if (const auto p = checkSaveBufferV1(game.v1); p != SaveBufferProblem::kNone) return problemText("VASD", p);
    // kMissing is let through for V2 only, so a game with V1 alone still loads.
    if (const auto p = checkSaveBufferV2(game.v2); p != SaveBufferProblem::kNone && p != SaveBufferProblem::kMissing) {
        return problemText("VASDV2", p);
    }
    return "";
}

SavedGameSummary summarizeSavedGame(const SavedGame& game) {
    SavedGameSummary summary;
    const auto* saved = getSaveDataV1(*game.v1);
    bool inRange = true;
    summary.balance = readStoredAmount(saved->currentHoldProduction(), inRange).toString(); // as the game will read it
    if (saved->catData()) {
        for (const auto* cat : *saved->catData()) summary.unlockedCats += cat->isUnlock() ? 1 : 0;
    }
    return summary;
}
