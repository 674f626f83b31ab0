#pragma once
// InfInt: the arbitrary-precision signed integer in which every amount of
// hairballs is kept (balance, prices, productions, records).
//
// The magnitude is held in base 10^9 limbs, least significant first, and the
// sign in a flag, so the decimal text that the save data stores is a direct
// copy of the limbs. Up to kInlineLimbs limbs live inside the object: the
// game's amounts (a few limbs) never touch the heap.
//
// Every operation returns a normalised value (no leading zero limbs, limbs
// in 0..999,999,999, zero positive), with one exception: text that is not
// plain decimal may give fromString() limbs that are negative (see
// fromString). Such values still add, compare and print in the limb-by-limb
// way described with each operation.

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class InfInt {
public:
    static constexpr std::int32_t kBase = 1000000000;
    static constexpr std::int32_t kLargestLimb = 999999999;
    static constexpr int kDigitsPerLimb = 9;

    static const InfInt zero;
    static const InfInt one;
    static const InfInt two;

    constexpr InfInt() = default;
    // Implicit on purpose: amounts are written like numbers (`price * 2`, `x == 0`).
    constexpr InfInt(int value) : mSize(0), mPositive(value >= 0) { // NOLINT(google-explicit-constructor)
        std::int64_t magnitude = value < 0 ? -std::int64_t{value} : std::int64_t{value};
        do {
            mInline[mSize++] = static_cast<std::int32_t>(magnitude % kBase);
            magnitude /= kBase;
        } while (magnitude > 0);
    }
    InfInt(const InfInt& other);
    InfInt(InfInt&& other) noexcept;
    InfInt& operator=(const InfInt& other);
    InfInt& operator=(InfInt&& other) noexcept;
    ~InfInt() = default;

    // Replaces the value by the decimal text (an optional '-', then digits).
    // Other text is read nine characters at a time from the end with atoi, a
    // lone '-' in front making the value negative; chunks such as "-1234567"
    // then become negative limbs. Text with no value at all ("", "-") is zero.
    void fromString(std::string_view text);
    // Decimal text, as written by operator<<.
    std::string toString() const;

    friend InfInt operator+(const InfInt& a, const InfInt& b);
    friend InfInt operator-(const InfInt& a, const InfInt& b);
    friend InfInt operator*(const InfInt& a, int n);
    friend InfInt operator*(const InfInt& a, const InfInt& b);
    // Quotient truncated toward zero. Division by zero writes
    // "Division by zero!" to standard error and gives zero.
    friend InfInt operator/(const InfInt& a, const InfInt& b);
    InfInt& operator-=(const InfInt& b);

    // Limb by limb: same flag, same limb count, same limbs.
    friend bool operator==(const InfInt& a, const InfInt& b);
    // Negative below non-negative; same sign: more limbs is the larger
    // magnitude, then the limbs decide from the most significant down.
    friend std::strong_ordering operator<=>(const InfInt& a, const InfInt& b);
    // '-' when negative, the top limb as is, every lower limb as nine digits.
    friend std::ostream& operator<<(std::ostream& out, const InfInt& value);

    // Normalisation. Unless justCheckLeadingZeros, carries limbs of 10^9 or
    // more into the next limb, gives every limb the sign of the top non-zero
    // limb and moves that sign into the flag: the flag is kept (or inverted for
    // negative limbs) when hasValidSign, else the limbs alone decide it. Then
    // removes leading zero limbs.
    void correct(bool justCheckLeadingZeros, bool hasValidSign);
    // Gives all limbs the sign of the most significant non-zero limb by
    // borrowing across limbs; returns true when that sign is not negative.
    bool equalizeSigns();
    // The largest limb q (0..999,999,999) with D * q <= R, found by bisection.
    static int dInR(const InfInt& R, const InfInt& D);

private:
    static constexpr std::uint32_t kInlineLimbs = 8;

    std::int32_t* limbs() { return mHeap ? mHeap.get() : mInline; }
    const std::int32_t* limbs() const { return mHeap ? mHeap.get() : mInline; }
    std::int32_t topLimb() const { return limbs()[mSize - 1]; }
    bool isZero() const { return mSize == 1 && limbs()[0] == 0; }
    // Room for n limbs; keeps the current ones.
    void reserveLimbs(std::uint32_t n);
    // n limbs, new ones zero.
    void resizeLimbs(std::uint32_t n);
    void pushLimb(std::int32_t limb);
    void removeLeadingZeros();
    void carryLimbs();
    void updateIrregular();
    void setZero();

    // The value the limbs give read as signed numbers, sign flag applied:
    // what addition and subtraction see of an irregular value.
    InfInt signedLimbValue() const;
    static InfInt addSigned(const InfInt& a, const InfInt& b, bool bPositive);
    static InfInt multiplyIrregular(const InfInt& a, int n);
    static InfInt multiplyIrregular(const InfInt& a, const InfInt& b);
    static InfInt divideIrregular(const InfInt& a, const InfInt& b);
    void parseByChunks(std::string_view text);
    bool parseDecimal(std::string_view text);
    std::size_t writeDecimal(char* out) const;
    std::size_t maxDecimalLength() const { return 2 + std::size_t{mSize} * 11; }

    std::unique_ptr<std::int32_t[]> mHeap;
    std::uint32_t mSize = 1;
    std::uint32_t mCapacity = kInlineLimbs;
    bool mPositive = true;
    // Some limb is negative (only fromString of unusual text makes such values).
    bool mIrregular = false;
    std::int32_t mInline[kInlineLimbs] = {};
};
