#pragma once
// Floating-point numbers as text: written in the shortest form that reads
// back exactly (the form std::to_chars writes), and read the way
// std::from_chars reads them. Where the standard library has floating-point
// <charconv> (the desktop's) these call it; the browser build's library
// lacks it, and there the portable versions below stand in. Tests hold the
// portable versions to the standard library's output on the desktop.

#include <string>
#include <string_view>

namespace engine {

// `value` finite.
std::string shortestNumberText(double value);
// The whole of `text` as a number ("-1.5", "2e-3", "inf"; no spaces, no '+',
// no hexadecimal): true with `out` set, else false with `out` untouched
// (also when the number is out of the type's range).
bool readWholeNumber(std::string_view text, double& out);
bool readWholeNumber(std::string_view text, float& out);

namespace portable {

std::string shortestNumberText(double value);
bool readWholeNumber(std::string_view text, double& out);
bool readWholeNumber(std::string_view text, float& out);

} // namespace portable
} // namespace engine
