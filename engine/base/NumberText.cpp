#include "engine/base/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

// [SECTION] Portable versions, from printf and strtod

namespace portable {
namespace {

struct Decimal {
    std::string digits; // no trailing zeros
    int exponent = 0;   // of the first digit: digits[0].digits[1..] x 10^exponent
};

Decimal decimalOf(double magnitude, int significantDigits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, magnitude);
    Decimal decimal;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (std::isdigit(static_cast<unsigned char>(*p))) decimal.digits += *p;
    }
    decimal.exponent = std::atoi(p + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

double valueOf(const Decimal& decimal) {
    const std::string text = decimal.digits + "e" + std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// The same number of digits, one unit more in the last place.
Decimal nextUp(Decimal decimal, int significantDigits) {
    decimal.digits.resize(static_cast<std::size_t>(significantDigits), '0');
    int i = significantDigits - 1;
    for (; i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9'; --i) decimal.digits[static_cast<std::size_t>(i)] = '0';
    if (i < 0) {
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
    } else {
        ++decimal.digits[static_cast<std::size_t>(i)];
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

// The fewest digits that read back as `magnitude`. The nearest decimal of
// n digits is tried first; just above a power of two, where the gap below
// is half the gap above, the one above it can be the only one that reads
// back.
Decimal shortestDecimal(double magnitude) {
    for (int n = 1; n < 17; ++n) {
        const Decimal nearest = decimalOf(magnitude, n);
        if (valueOf(nearest) == magnitude) return nearest;
        const Decimal above = nextUp(nearest, n);
        if (valueOf(above) == magnitude) return above;
    }
    return decimalOf(magnitude, 17);
}

std::string scientificText(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

std::string fixedText(const Decimal& d, double magnitude) {
    const int digits = static_cast<int>(d.digits.size());
    if (d.exponent + 1 >= digits) {
        // A whole number: its exact digits, as printf writes them.
        char text[330];
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        return text;
    }
    if (d.exponent >= 0) {
        const auto point = static_cast<std::size_t>(d.exponent + 1);
        return d.digits.substr(0, point) + "." + d.digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

// inf, infinity, nan or nan(letters, digits, _), in any case.
bool isSpecialWord(std::string_view text) {
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity") || equalsIgnoringCase(text, "nan")) {
        return true;
    }
    if (text.size() < 5 || !equalsIgnoringCase(text.substr(0, 4), "nan(") || text.back() != ')') return false;
    for (const char c : text.substr(4, text.size() - 5)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// What std::from_chars reads as a whole: [-] digits [. digits] [e [+-] digits],
// with at least one digit before the exponent.
bool isWholeNumber(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    if (isSpecialWord(text)) return true;
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

template <class T, class Parse>
bool readWith(std::string_view text, T& out, Parse parse) {
    if (!isWholeNumber(text)) return false;
    const std::string copy(text);
    errno = 0;
    const T value = parse(copy.c_str());
    // Out of range: too large, or so small that nothing of it is left.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

} // namespace

std::string shortestNumberText(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return sign + "0";
    const Decimal shortest = shortestDecimal(magnitude);
    std::string fixed = fixedText(shortest, magnitude);
    std::string scientific = scientificText(shortest);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool readWholeNumber(std::string_view text, double& out) {
    return readWith(text, out, [](const char* s) { return std::strtod(s, nullptr); });
}

bool readWholeNumber(std::string_view text, float& out) {
    return readWith(text, out, [](const char* s) { return std::strtof(s, nullptr); });
}

} // namespace portable

// [SECTION] The standard library's, where it has them

#if defined(__cpp_lib_to_chars)

namespace {
template <class T>
bool readWholeWithCharconv(std::string_view text, T& out) {
    T value{};
    const auto end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return false;
    out = value;
    return true;
}
} // namespace

std::string shortestNumberText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

bool readWholeNumber(std::string_view text, double& out) { return readWholeWithCharconv(text, out); }
bool readWholeNumber(std::string_view text, float& out) { return readWholeWithCharconv(text, out); }

#else

std::string shortestNumberText(double value) { return portable::shortestNumberText(value); }
bool readWholeNumber(std::string_view text, double& out) { return portable::readWholeNumber(text, out); }
bool readWholeNumber(std::string_view text, float& out) { return portable::readWholeNumber(text, out); }

#endif

} // namespace engine
