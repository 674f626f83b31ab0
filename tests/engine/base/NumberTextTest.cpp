/*
 * Compares the portable number writer and reader with std::to_chars and std::from_chars, which
 * serve as the reference. A fixed list of edge values and a list of random ones go through the
 * writer, and the random ones are also read back and compared bit by bit. The reader is then
 * compared on valid and malformed texts, both as double and as float. The random list comes from a
 * fixed seed and is built once for the tests that share it.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The browser build writes and reads numbers with the portable versions;
// here, on the desktop, they must give exactly what the standard library's
// <charconv> gives, or a save or a layout would read differently there.

namespace {

// The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so 32
// are enough and the error code needs no check. to_chars writes no terminating zero, hence the
// string is built up to the returned end.
std::string charconvText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::vector<double> notableNumbers() {
    // 9007199254740993.0 is 2^53 + 1, which no double holds, so the literal becomes
    // 9007199254740992. 5e-324 is the smallest subnormal and 2.2250738585072014e-308 the smallest
    // normal double.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.5, 2.0 / 3.0, 100.0, 123.456, 1e15,
                                  1e16, 1e17, 1e21, 1e22, 1e23, 123456789012345680000.0, 9007199254740993.0,
                                  4.35, 0.001, 0.0001, 1e-5, 1.5e-7, 5e-324, 2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(), 299792458.0, 86400.0, 3600.5, 0.5, 60.0,
                                  1.0 / 60.0, 1.0 / 30.0, 720.0, 1280.0, 0.25, 12.34, 1e300, 1.7976931348623157e308};
    // Just above and below powers of two, where the gaps between doubles change.
    for (int e = -1074; e <= 1023; e += 7) {
        // At e = -1074 this is the smallest subnormal, and its neighbour towards zero is 0 itself.
        // Steps of 7 end at 1019, so the neighbour above is still finite.
        const double power = std::ldexp(1.0, e);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, INFINITY));
    }
    return values;
}

const std::vector<double>& randomNumbers() {
    static const std::vector<double> numbers = [] {
        std::mt19937_64 bits(20270102);
        std::vector<double> values;
        while (values.size() < 8000) {
            // Random bit patterns reach the whole range of exponents and both signs, which a
            // uniform distribution over values would not. Infinities and NaNs are dropped, so the
            // loop counts the values kept, not the draws.
            const double value = std::bit_cast<double>(bits());
            if (std::isfinite(value)) values.push_back(value);
        }
        // The kind of number a save holds: play times, amounts, positions.
        std::uniform_real_distribution<double> small(0.0, 100000.0);
        // Rounded to three decimals for short texts: 12345.6789 becomes 12345679 / 1000, that is
        // 12345.679. The next loop leaves the values unrounded, which mostly need many more
        // digits.
        for (int i = 0; i < 2000; ++i) values.push_back(std::round(small(bits) * 1000.0) / 1000.0);
        for (int i = 0; i < 2000; ++i) values.push_back(small(bits));
        return values;
    }();
    return numbers;
}

TEST(NumberTextTest, PortableShortestTextIsTheStandardLibrarysForNotableAndRandomNumbers) {
    for (const auto& values : {notableNumbers(), randomNumbers()}) {
        for (const double value : values) {
            // ASSERT stops at the first difference instead of reporting thousands, and hexfloat
            // shows the exact value.
            ASSERT_EQ(engine::portable::shortestNumberText(value), charconvText(value)) << std::hexfloat << value;
        }
    }
}

TEST(NumberTextTest, ShortestTextReadsBackExactly) {
    for (const double value : randomNumbers()) {
        double back = 0;
        ASSERT_TRUE(engine::portable::readWholeNumber(engine::portable::shortestNumberText(value), back));
        // Comparing bits instead of values would also catch a lost sign on zero.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value));
    }
}

template <class T>
void expectPortableReadsAsCharconv(const std::string& text) {
    // Both start at the same value, so a refused text must leave the portable result at 7.
    T standard = 7, portable = 7;
    const auto end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, standard);
    const bool standardRead = result.ec == std::errc() && result.ptr == end;
    // from_chars may have stored a prefix: for "1,5" it stores 1 and stops at the comma. That
    // counts as refused here, so the expected value goes back to 7.
    if (!standardRead) standard = 7;
    const bool portableRead = engine::portable::readWholeNumber(text, portable);
    EXPECT_EQ(portableRead, standardRead) << '"' << text << '"';
    // NaN never equals itself, so it needs a check of its own.
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(portable)) << '"' << text << '"';
    } else {
        EXPECT_EQ(portable, standard) << '"' << text << '"';
    }
}

// The expected answers come from from_chars, not from the table. Each text is read as both types
// because their ranges differ: 3.5e38 fits a double but is too large for a float.
TEST(NumberTextTest, PortableReadingAcceptsAndRefusesWhatTheStandardLibraryDoes) {
    const char* texts[] = {"0", "-0", "1", "-1.5", "12.", ".5", "-.5", "1e3", "1E-3", "2.5e+10", "007", "0.1",
                           "3.4028235e38", "3.5e38", "1e39", "1e-39", "1e-46", "1e308", "1e309", "1e-320",
                           "1e-400", "inf", "-INF", "Infinity", "nan", "NaN", "nan(123)", "nan(x_y)",
                           // refused: not a number as a whole
                           "", "-", ".", "e5", "1e", "1e+", "+1", " 1", "1 ", "0x10", "1,5", "1.2.3", "--1",
                           "infin", "nan(", "nan(a b)", "1f", "١"};
    for (const char* text : texts) {
        expectPortableReadsAsCharconv<double>(text);
        expectPortableReadsAsCharconv<float>(text);
    }
}

// Covers both ways to fail, text left over after the number and a value out of range, through the
// function that is not in the portable namespace.
TEST(NumberTextTest, ReadingLeavesTheNumberAloneOnFailure) {
    double value = 4.0;
    EXPECT_FALSE(engine::readWholeNumber("1.5x", value));
    EXPECT_FALSE(engine::readWholeNumber("1e999", value));
    EXPECT_EQ(value, 4.0);
}

} // namespace
