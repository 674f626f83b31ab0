#pragma once
// The two save buffers as they sit in the settings store, and the checks a
// stored value must pass before a single field of it is trusted: present,
// at least 4 bytes, a verified FlatBuffer of the right schema, and the
// format's own version text.

#include "model/savedata_generated.h"
#include "model/savedata_v2_generated.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

using SaveBytes = std::vector<std::uint8_t>;

inline constexpr std::string_view kSaveDataVersionV1 = "0.1.0";
inline constexpr std::string_view kSaveDataVersionV2 = "0.0.2";
// Both buffers carry this identifier; only the version text tells them apart.
inline constexpr const char* kSaveDataFileIdentifier = "VASD";

enum class SaveBufferProblem { kNone, kMissing, kTooShort, kUnverifiable, kWrongVersion };

// "missing", "shorter than 4 bytes", ... for log lines and the inspector.
std::string_view describeSaveBufferProblem(SaveBufferProblem problem);

// Checks a stored value (nullopt when the key is absent; an empty value is
// missing too). The root of a buffer that passes is getSaveDataV1/V2 of its
// bytes.
SaveBufferProblem checkSaveBufferV1(const std::optional<SaveBytes>& bytes);
SaveBufferProblem checkSaveBufferV2(const std::optional<SaveBytes>& bytes);

inline const savedata::SaveData* getSaveDataV1(const SaveBytes& bytes) { return savedata::GetSaveData(bytes.data()); }
inline const savedata_v2::SaveDataV2* getSaveDataV2(const SaveBytes& bytes) {
    return savedata_v2::GetSaveDataV2(bytes.data());
}
