#pragma once
// UTF-8 to code points. A malformed byte becomes U+FFFD, so bad text still
// shows where it went wrong instead of vanishing.

#include <string_view>
#include <string>

namespace engine {

std::u32string decodeUtf8(std::string_view text);

} // namespace engine
