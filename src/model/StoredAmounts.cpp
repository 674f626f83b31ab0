/*
 * Reads decimal text as an amount between zero and the cap, and finds the first amount of a V1
 * buffer outside those bounds. The search uses the same reader as loading, so both judge a text
 * alike. Length is checked before conversion, so InfInt is handed at most 18 digits.
 */
#include "model/StoredAmounts.h"

#include "model/GameData.h"

#include <algorithm>
#include <string_view>

namespace {

// The cap has 18 digits; anything with more (leading zeros aside) is above it.
constexpr std::size_t kMaxDigits = 18;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

InfInt readStoredAmount(const flatbuffers::String* text, bool& inRange) {
    inRange = true;
    if (text == nullptr) return 0;
    std::string_view digits = text->string_view();
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    if (digits.empty() || !allDigits(digits)) {
        // A lone "-" also leaves no digits, but its size is 1, so it counts as out of range.
        inRange = text->size() == 0; // "" is zero, as fromString reads it
        return 0;
    }
    // For all zeros the search gives npos, which min turns into the full length: "000" and "-0"
    // become empty and read as zero in range, while "0042" becomes "42".
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return 0;
    inRange = !negative && digits.size() <= kMaxDigits;
    if (negative) return 0;
    if (digits.size() > kMaxDigits) return GameData::kProductionCountMax;
    InfInt value;
    value.fromString(digits);
    return value;
}

std::string firstStoredAmountOutOfRange(const savedata::SaveData& saved) {
    bool inRange = true;
    const auto outside = [&inRange](const flatbuffers::String* text) {
        // Only the flag matters here; the reader sets it afresh on each call, so one result cannot
        // leak into the next.
        readStoredAmount(text, inRange);
        return !inRange;
    };
    if (outside(saved.currentHoldProduction())) return "currentHoldProduction";
    if (const auto* hairballs = saved.hairballData()) {
        for (flatbuffers::uoffset_t i = 0; i < hairballs->size(); ++i) {
            if (outside(hairballs->Get(i)->production())) return "hairball " + std::to_string(i) + " production";
        }
    }
    if (const auto* r = saved.recordData()) {
        const std::pair<const char*, const flatbuffers::String*> amounts[] = {
            {"tapCount", r->tapCount()},
            {"tapProduction", r->tapProduction()},
            {"totalProduction", r->totalProduction()},
            {"bestHoldProduction", r->bestHoldProduction()},
            {"tapPointPerOne", r->tapPointPerOne()},
            {"autoPointPerOne", r->autoPointPerOne()},
        };
        for (const auto& [name, text] : amounts) {
            if (outside(text)) return std::string("record ") + name;
        }
    }
    return "";
}
