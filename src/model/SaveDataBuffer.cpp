#include "model/SaveDataBuffer.h"

namespace {

constexpr std::size_t kMinimumSize = 4;
constexpr flatbuffers::uoffset_t kMaxDepth = 64;
constexpr flatbuffers::uoffset_t kMaxTables = 1000000;

template <typename Root> bool verifyRoot(const SaveBytes& bytes) {
    // The verifier asserts on sizes beyond what a FlatBuffer can address.
    if (bytes.size() < kMinimumSize || bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) return false;
    flatbuffers::Verifier verifier(bytes.data(), bytes.size(), kMaxDepth, kMaxTables);
    // No identifier check: the same "VASD" stands in both formats.
    return verifier.VerifyBuffer<Root>(nullptr);
}

// The verifier checks where a list of structs starts, not that its structs
// sit at their alignment; reading a misaligned one is undefined, and only a
// damaged buffer holds one (the builder aligns every list it writes).
template <typename T> bool structsAligned(const flatbuffers::Vector<const T*>* list, const std::uint8_t* base) {
    return list == nullptr || list->size() == 0 ||
           static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(list->Data()) - base) % alignof(T) == 0;
}

bool listsAligned(const savedata::SaveData& root, const std::uint8_t* base) {
    return structsAligned(root.catData(), base) && structsAligned(root.goodsData(), base) &&
           structsAligned(root.storyData(), base);
}

bool listsAligned(const savedata_v2::SaveDataV2&, const std::uint8_t*) { return true; }  // no lists of structs

template <typename Root>
SaveBufferProblem check(const std::optional<SaveBytes>& bytes, std::string_view expectedVersion) {
    // The store's default for a data key is empty: an empty value is no save.
    if (!bytes || bytes->empty()) return SaveBufferProblem::kMissing;
    if (bytes->size() < kMinimumSize) return SaveBufferProblem::kTooShort;
    if (!verifyRoot<Root>(*bytes)) return SaveBufferProblem::kUnverifiable;
    const Root* root = flatbuffers::GetRoot<Root>(bytes->data());
    if (!listsAligned(*root, bytes->data())) return SaveBufferProblem::kUnverifiable;
    const auto* version = root->version();
    if (version == nullptr || version->string_view() != expectedVersion) return SaveBufferProblem::kWrongVersion;
    return SaveBufferProblem::kNone;
}

} // namespace

std::string_view describeSaveBufferProblem(SaveBufferProblem problem) {
    switch (problem) {
    case SaveBufferProblem::kNone: return "valid";
    case SaveBufferProblem::kMissing: return "missing";
    case SaveBufferProblem::kTooShort: return "shorter than 4 bytes";
    case SaveBufferProblem::kUnverifiable: return "not a valid buffer of its schema";
    case SaveBufferProblem::kWrongVersion: return "of another version";
    }
    return "unknown";
}

SaveBufferProblem checkSaveBufferV1(const std::optional<SaveBytes>& bytes) {
    return check<savedata::SaveData>(bytes, kSaveDataVersionV1);
}

SaveBufferProblem checkSaveBufferV2(const std::optional<SaveBytes>& bytes) {
    return check<savedata_v2::SaveDataV2>(bytes, kSaveDataVersionV2);
}
