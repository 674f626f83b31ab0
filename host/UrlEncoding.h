#pragma once
// Percent-encoding of query values of web addresses (JSON strings are
// engine::jsonQuote of engine/base/JsonWriter.h).

#include <string>
#include <string_view>

namespace host {

// Every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) as %XX, so
// the text can stand as a query value whatever it holds.
std::string percentEncode(std::string_view text);

} // namespace host
