#pragma once
// Every field of the two save buffers as JSON, in slot order. A field that
// is absent from the buffer is shown as null, except scalars, which read as
// 0 / false when absent, exactly as the game reads them. Amounts are the
// decimal text stored in the buffer.

#include "JsonWriter.h"

#include "model/SaveDataBuffer.h"

void writeSaveDataJson(JsonWriter& json, const savedata::SaveData& data);
void writeSaveDataJson(JsonWriter& json, const savedata_v2::SaveDataV2& data);
