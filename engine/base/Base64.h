#pragma once
// Base64 (RFC 4648, with padding) for byte blobs kept in text files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string encodeBase64(const std::vector<std::uint8_t>& bytes);
// Empty result for malformed text (wrong length, stray characters).
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

} // namespace engine
