// Decimal text of amounts: the save data's storage form and the input of
// digit grouping on screen.

#include "model/InfInt.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace {

// Value v has its two characters at 2 * v, so 42 is read from 84 and 85, and each copied pair
// saves a division.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the digits of value right-aligned so that they end just before end;
// returns where they start.
char* writeDigitsBackwards(char* end, std::uint32_t value) {
    // Pairs come off the low end: 12345 writes "45", then "23", and leaves 1 for the single-digit
    // case, so no leading zero appears.
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[(value % 100) * 2], 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[value * 2], 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// Negating in unsigned arithmetic keeps the lowest int32 value defined: it becomes 2147483648,
// where a signed negation would overflow.
std::uint32_t magnitudeOf(std::int32_t limb) {
    return limb < 0 ? 0u - static_cast<std::uint32_t>(limb) : static_cast<std::uint32_t>(limb);
}

// A plain decimal number, '-' in front when negative.
char* writePlain(char* out, std::int32_t limb) {
    char digits[10];
    char* first = writeDigitsBackwards(digits + 10, magnitudeOf(limb));
    if (limb < 0) *out++ = '-';
    const auto length = static_cast<std::size_t>(digits + 10 - first);
    std::memcpy(out, first, length);
    return out + length;
}

// Nine characters, '0's in front. A negative limb (from unusual text) keeps
// its '-' after the padding, as a field of width nine filled with '0' does.
char* writePadded(char* out, std::int32_t limb) {
    // Sign plus ten digits is the longest text an int32 needs, eleven characters.
    char text[12];
    const auto length = static_cast<std::size_t>(writePlain(text, limb) - text);
    // The lengths are unsigned, so without this test a text longer than nine characters would wrap
    // to a huge padding.
    const std::size_t padding = length < InfInt::kDigitsPerLimb ? InfInt::kDigitsPerLimb - length : 0;
    std::memset(out, '0', padding);
    std::memcpy(out + padding, text, length);
    return out + padding + length;
}

// Needs a limb in 0..999,999,999. Four pairs fill the last eight places from the right and the
// remaining digit goes in front: 1234567 gives "001234567".
char* writeNineDigits(char* out, std::uint32_t limb) {
    for (int pair = 3; pair >= 0; --pair) {
        std::memcpy(out + 1 + 2 * pair, &kDigitPairs[(limb % 100) * 2], 2);
        limb /= 100;
    }
    *out = static_cast<char>('0' + limb);
    return out + InfInt::kDigitsPerLimb;
}

// The zeroed extra byte ends the copy, since atoi needs a terminator that a string_view lacks.
// atoi stops at the first character that doesn't fit and yields 0 when there is no number, while a
// leading '-' makes the chunk negative.
std::int32_t chunkValue(std::string_view text, std::size_t from, std::size_t to) {
    char chunk[InfInt::kDigitsPerLimb + 1] = {};
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to), chunk);
    return std::atoi(chunk);
}

// Callers pass at most nine digits, so the value stays within 32 bits.
std::uint32_t digitsValue(const char* first, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<std::uint32_t>(first[i] - '0');
    return value;
}

} // namespace

// Rejects text before changing any member, which lets fromString fall back to parseByChunks. Zero
// is stored as positive, even from "-0".
bool InfInt::parseDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        size_ = 1;
        limbs()[0] = 0;
        positive_ = true;
        irregular_ = false;
        return true;
    }
    digits.remove_prefix(first);
    // Rounds up: ten digits need (10 + 8) / 9 = 2 limbs.
    const auto count = static_cast<std::uint32_t>((digits.size() + kDigitsPerLimb - 1) / kDigitsPerLimb);
    size_ = 0;
    reserveLimbs(count);
    std::int32_t* v = limbs();
    std::size_t end = digits.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Chunks are cut from the end, so only the top limb can be short: "1234567890" gives
        // 234567890, then 1.
        const std::size_t length = std::min<std::size_t>(end, kDigitsPerLimb);
        v[i] = static_cast<std::int32_t>(digitsValue(digits.data() + end - length, length));
        end -= length;
    }
    size_ = count;
    positive_ = !negative;
    irregular_ = false;
    return true;
}

void InfInt::parseByChunks(std::string_view text) {
    positive_ = true;
    size_ = 0;
    reserveLimbs(static_cast<std::uint32_t>(text.size() / kDigitsPerLimb + 1));
    std::size_t end = text.size();
    for (; end >= kDigitsPerLimb; end -= kDigitsPerLimb) pushLimb(chunkValue(text, end - kDigitsPerLimb, end));
    // A '-' left alone in front of full chunks is only a sign and adds no limb.
    if (end == 1 && text.front() == '-') {
        positive_ = false;
    } else if (end > 0) {
        pushLimb(chunkValue(text, 0, end));
    }
    if (size_ == 0) {
        pushLimb(0);
    } else if (topLimb() < 0) {
        // A sign read along with the top digits moves into positive_: "-12x" gives -12, stored as
        // 12 and negative. Lower limbs may stay negative.
        limbs()[size_ - 1] = -topLimb();
        positive_ = false;
    }
    removeLeadingZeros();
    // Runs after the zeros are stripped, so that a zero result never keeps a minus sign.
    positive_ = positive_ || isZero();
    updateIrregular();
}

void InfInt::fromString(std::string_view text) {
    if (!parseDecimal(text)) parseByChunks(text);
}

// Returns the length and writes no terminator. Only the top limb goes unpadded; the lower ones
// need their zeros to hold their place.
std::size_t InfInt::writeDecimal(char* out) const {
    char* p = out;
    if (!positive_) *p++ = '-';
    const std::int32_t* v = limbs();
    p = writePlain(p, v[size_ - 1]);
    for (std::uint32_t i = size_ - 1; i-- > 0;) {
        p = v[i] < 0 ? writePadded(p, v[i]) : writeNineDigits(p, static_cast<std::uint32_t>(v[i]));
    }
    return static_cast<std::size_t>(p - out);
}

std::string InfInt::toString() const {
    constexpr std::uint32_t kStackLimbs = 16;
    if (size_ <= kStackLimbs) {
        // Eleven characters cover any limb with its own sign, and the extra two leave room for the
        // leading '-'.
        char text[2 + kStackLimbs * 11];
        return std::string(text, writeDecimal(text));
    }
    std::string text(maxDecimalLength(), '\0');
    text.resize(writeDecimal(text.data()));
    return text;
}

std::ostream& operator<<(std::ostream& out, const InfInt& value) {
    return out << value.toString();
}
