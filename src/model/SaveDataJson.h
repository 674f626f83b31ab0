#pragma once
// The two save buffers as JSON, the form velune-save-inspector shows a
// store in and the host's `dump` shows the game in memory in. Every field
// in slot order; a field that is absent from the buffer is shown as null,
// except scalars, which read as 0 / false when absent, exactly as the game
// reads them. Amounts are the decimal text stored in the buffer.

#include "model/SaveDataBuffer.h"

#include "engine/base/JsonWriter.h"

#include <optional>
#include <ostream>
#include <string_view>

// One document: "store" (the settings store file it stands for), then one
// member per buffer under its store key ("VASD", "VASDV2") with its state,
// its size when present and, when its structure is sound (also when the
// version text is another's), its fields. nullopt is a missing buffer.
void writeSaveStoreJson(std::ostream& out, std::string_view storeName, const std::optional<SaveBytes>& v1,
                        const std::optional<SaveBytes>& v2);

void writeSaveDataJson(engine::JsonWriter& json, const savedata::SaveData& data);
void writeSaveDataJson(engine::JsonWriter& json, const savedata_v2::SaveDataV2& data);
