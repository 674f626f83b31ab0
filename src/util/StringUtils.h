#pragma once
// Text helpers shared by the screens: splitting hand-written lists from the
// parameter files and grouping the digits of big hairball amounts.

#include <string>
#include <vector>

namespace util {

// Cuts text at each delimiter. Two delimiters side by side give an empty
// item, a trailing delimiter gives none, and the empty text gives no item.
std::vector<std::string> split(const std::string& text, char delimiter);

// Replaces every occurrence of pattern, left to right; text inserted by a
// replacement is not searched again. An empty pattern changes nothing.
std::string replaceAll(const std::string& text, const std::string& pattern, const std::string& replacement);

// A list written with commas and/or one item a line, indented or not:
// tabs and blanks are dropped, line feeds count as commas.
std::vector<std::string> toStringList(const std::string& text);

// "1234567" -> "1,234,567", "-1234" -> "-1,234": always ',' and groups of
// three, whatever the locale. The text is not checked; it is grouped by
// its length.
std::string toCommaValueStr(const std::string& decimal);

// A text from a data file with one slot for a value, such as "I have %s
// hairballs": the first "%s" takes `value`, "%%" stands for "%", and every
// other character (other % sequences included) is kept as written. The
// result is cut to at most `maxBytes` bytes, never inside a UTF-8 character.
std::string fillValueTemplate(const std::string& text, const std::string& value, std::size_t maxBytes);

} // namespace util
