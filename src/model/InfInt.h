#pragma once
// InfInt: the arbitrary-precision signed integer in which every amount of
// hairballs is kept (balance, prices, productions, records).
//
// The magnitude is held in base 10^9 limbs, least significant first, and the
// sign in a flag, so the decimal text that the save data stores is a direct
// copy of the limbs. Up to kInlineLimbs limbs live inside the object: the
// game's amounts (a few limbs) never touch the heap, and the everyday
// operations are inline below the class.
//
// Every operation returns a normalised value (no leading zero limbs, limbs
// in 0..999,999,999, zero positive), with one exception: text that is not
// plain decimal may give fromString() limbs that are negative (see
// fromString). Such values still add, compare and print in the limb-by-limb
// way described with each operation.

#include "model/InfIntLimbs.h"

#include <compare>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class InfInt {
public:
    static constexpr std::int32_t kBase = 1000000000;
    static constexpr std::int32_t kLargestLimb = 999999999;
    static constexpr int kDigitsPerLimb = 9;

    static const InfInt zero;
    static const InfInt one;
    static const InfInt two;

    constexpr InfInt() : inline_{} {}
    // Implicit on purpose: amounts are written like numbers (`price * 2`, `x == 0`).
    constexpr InfInt(int value) : size_(0), positive_(value >= 0), inline_{} { // NOLINT(google-explicit-constructor)
        std::int64_t magnitude = value < 0 ? -std::int64_t{value} : std::int64_t{value};
        do {
            inline_[size_++] = static_cast<std::int32_t>(magnitude % kBase);
            magnitude /= kBase;
        } while (magnitude > 0);
    }
    InfInt(const InfInt& other);
    InfInt(InfInt&& other) noexcept;
    InfInt& operator=(const InfInt& other);
    InfInt& operator=(InfInt&& other) noexcept;
    ~InfInt() = default;

    // Replaces the value by the decimal text (an optional '-', then digits;
    // leading zeros change nothing, and zero is never negative). Other text
    // is read nine characters at a time from the end with atoi, a lone '-' in
    // front making the value negative; chunks such as "-1234567" then become
    // negative limbs. Text with no value at all ("", "-") is zero.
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
    // In this value's own limbs (a balance growing by a production): no
    // temporary, no copy.
    InfInt& operator+=(const InfInt& b);
    // r = a + b, r = a * n and r = a * b written straight into r (no
    // temporary, no move); the same values as the operators.
    static void sumInto(InfInt& r, const InfInt& a, const InfInt& b);
    static void productInto(InfInt& r, const InfInt& a, int n);
    static void productInto(InfInt& r, const InfInt& a, const InfInt& b);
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

    // A result about to be written (its inline limbs start as zero).
    struct Unwritten {};
    explicit InfInt(Unwritten) noexcept {}

    std::int32_t* limbs() { return limbs_; }
    const std::int32_t* limbs() const { return limbs_; }
    std::int32_t topLimb() const { return limbs()[size_ - 1]; }
    bool isZero() const { return size_ == 1 && limbs()[0] == 0; }
    // Room for n limbs; keeps the current ones.
    void reserveLimbs(std::uint32_t n) {
        if (n > capacity_) growLimbs(n);
    }
    void growLimbs(std::uint32_t n);
    // Room for n > kInlineLimbs limbs on the heap; the current limbs are dropped.
    void allocateLimbs(std::uint32_t n);
    // n limbs, new ones zero.
    void resizeLimbs(std::uint32_t n);
    void pushLimb(std::int32_t limb);
    void copyLimbsFrom(const InfInt& other);
    void copyInlineLimbs(const InfInt& other);
    void copyValueFrom(const InfInt& other);
    void becomeInlineZero();
    void takeValueFrom(InfInt& other) noexcept;
    void removeLeadingZeros();
    InfInt& addInPlace(const InfInt& b, bool bPositive);
    void carryLimbs();
    void updateIrregular();

    static InfInt addSigned(const InfInt& a, const InfInt& b, bool bPositive);
    static void addSignedInto(const InfInt& a, const InfInt& b, bool bPositive, InfInt& result);
    static void multiplyShortInto(const InfInt& a, std::uint64_t factor, bool positive, InfInt& result);
    // Whether r can take a result in place: its own inline limbs, neither
    // operand, nothing irregular.
    static bool writableInPlace(const InfInt& r, const InfInt& a, const InfInt& b) {
        return !r.heap_ && &r != &a && &r != &b && !a.irregular_ && !b.irregular_;
    }
    static InfInt addIrregular(const InfInt& a, const InfInt& b, bool subtract);
    static InfInt multiplyShort(const InfInt& a, std::uint64_t factor, bool positive);
    static void multiplyInto(const InfInt& a, const InfInt& b, InfInt& result);
    static InfInt multiplyRegular(const InfInt& a, const InfInt& b);
    static void multiplyLongInto(const InfInt& a, const InfInt& b, InfInt& result);
    static InfInt divideShort(const InfInt& a, std::uint64_t divisor, bool positive);
    static InfInt divideLong(const InfInt& a, const InfInt& b);
    // |a| >= |b| > 0, both regular.
    static InfInt divideMagnitudes(const InfInt& a, const InfInt& b);
    static InfInt divisionByZero();
    static InfInt multiplyIrregular(const InfInt& a, int n);
    static InfInt multiplyIrregular(const InfInt& a, const InfInt& b);
    static InfInt divideIrregular(const InfInt& a, const InfInt& b);
    void parseByChunks(std::string_view text);
    bool parseDecimal(std::string_view text);
    std::size_t writeDecimal(char* out) const;
    std::size_t maxDecimalLength() const { return 2 + std::size_t{size_} * 11; }

    // The two flags are kept apart on purpose: a copy then reads each as the
    // single byte it was written as, never both as one wider read.
    std::unique_ptr<std::int32_t[]> heap_;
    std::int32_t* limbs_ = inline_; // inline_ or heap_
    std::uint32_t size_ = 1;
    // Some limb is negative (only fromString of unusual text makes such values).
    bool irregular_ = false;
    std::uint32_t capacity_ = kInlineLimbs; // a heap buffer is always larger
    bool positive_ = true;
    // Always initialised, so that copies take them all; the limbs beyond the
    // value may be left from an earlier one.
    std::int32_t inline_[kInlineLimbs]{};
};

// [SECTION] Storage

inline void InfInt::copyInlineLimbs(const InfInt& other) {
    // All inline limbs, whatever the size: a result's size depends on its
    // carries, and a copy chosen by size would mispredict on every other sum.
    // One limb at a time, not as one block: the limbs were just written one at
    // a time, and a wider read would wait for those writes.
    std::int32_t* to = limbs();
    const std::int32_t* from = other.inline_;
    for (std::uint32_t i = 0; i < kInlineLimbs; ++i) to[i] = from[i];
}

inline void InfInt::copyLimbsFrom(const InfInt& other) {
    if (other.heap_) {
        std::memcpy(limbs(), other.heap_.get(), other.size_ * sizeof(std::int32_t));
    } else {
        copyInlineLimbs(other);
    }
}

inline void InfInt::copyValueFrom(const InfInt& other) {
    copyLimbsFrom(other);
    size_ = other.size_;
    positive_ = other.positive_;
    irregular_ = other.irregular_;
}

inline void InfInt::becomeInlineZero() {
    limbs_ = inline_;
    capacity_ = kInlineLimbs;
    size_ = 1;
    inline_[0] = 0;
    positive_ = true;
    irregular_ = false;
}

inline InfInt::InfInt(const InfInt& other) {
    if (other.size_ > kInlineLimbs) allocateLimbs(other.size_);
    copyValueFrom(other);
}

inline void InfInt::takeValueFrom(InfInt& other) noexcept {
    const bool tookHeap = other.heap_ != nullptr;
    if (tookHeap) {
        heap_ = std::move(other.heap_);
        limbs_ = heap_.get();
        capacity_ = other.capacity_;
    } else {
        copyInlineLimbs(other);
    }
    size_ = other.size_;
    positive_ = other.positive_;
    irregular_ = other.irregular_;
    if (tookHeap) other.becomeInlineZero();
}

inline InfInt::InfInt(InfInt&& other) noexcept {
    takeValueFrom(other);
}

inline InfInt& InfInt::operator=(const InfInt& other) {
    if (this != &other) {
        if (other.size_ > capacity_) allocateLimbs(other.size_);
        copyValueFrom(other);
    }
    return *this;
}

inline InfInt& InfInt::operator=(InfInt&& other) noexcept {
    if (this != &other) takeValueFrom(other);
    return *this;
}

// [SECTION] Comparison

inline bool operator==(const InfInt& a, const InfInt& b) {
    if (a.positive_ != b.positive_ || a.size_ != b.size_) return false;
    const std::int32_t* x = a.limbs();
    const std::int32_t* y = b.limbs();
    for (std::uint32_t i = 0; i < a.size_; ++i) {
        if (x[i] != y[i]) return false;
    }
    return true;
}

inline std::strong_ordering operator<=>(const InfInt& a, const InfInt& b) {
    if (a.positive_ != b.positive_) {
        return a.positive_ ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    const int magnitude = infint_limbs::compare(a.limbs(), a.size_, b.limbs(), b.size_);
    const int order = a.positive_ ? magnitude : -magnitude;
    return order <=> 0;
}

// [SECTION] Arithmetic
//
// Each helper builds its result in one named object and returns only that,
// so it is built in the caller's place: a function that returns a named
// object on one path and a fresh one on another gets a copy.

[[gnu::always_inline]] inline void InfInt::addSignedInto(const InfInt& a, const InfInt& b, bool bPositive, InfInt& result) {
    if (a.size_ == 1 && b.size_ == 1) {
        // Single limbs: one signed sum.
        const std::int32_t x = a.positive_ ? a.limbs()[0] : -a.limbs()[0];
        const std::int32_t y = bPositive ? b.limbs()[0] : -b.limbs()[0];
        const std::int32_t sum = x + y;
        const std::int32_t magnitude = sum < 0 ? -sum : sum;
        const bool carries = magnitude >= kBase;
        result.inline_[0] = carries ? magnitude - kBase : magnitude;
        result.inline_[1] = 1;
        result.size_ = carries ? 2 : 1;
        result.positive_ = sum >= 0;
        return;
    }
    const InfInt* large = &a;
    const InfInt* small = &b;
    if (a.positive_ == bPositive) {
        if (a.size_ == b.size_ && a.size_ <= infint_limbs::kFewLimbs) {
            result.size_ = infint_limbs::addFew(a.limbs(), b.limbs(), a.size_, result.inline_);
            result.positive_ = a.positive_;
            return;
        }
        if (a.size_ < b.size_) std::swap(large, small);
        result.reserveLimbs(large->size_ + 1);
        result.size_ = infint_limbs::add(large->limbs(), large->size_, small->limbs(), small->size_, result.limbs());
        result.positive_ = a.positive_;
        return;
    }
    const int order = infint_limbs::compare(a.limbs(), a.size_, b.limbs(), b.size_);
    if (order == 0) {
        // Written into result rather than returning a fresh zero, so that
        // every path returns the one object built in the caller's place.
        result.inline_[0] = 0;
        result.size_ = 1;
        result.positive_ = true;
        return;
    }
    if (order < 0) std::swap(large, small);
    if (a.size_ == b.size_ && a.size_ <= infint_limbs::kFewLimbs) {
        result.size_ = infint_limbs::subtractFew(large->limbs(), small->limbs(), a.size_, result.inline_);
        result.positive_ = order > 0 ? a.positive_ : bPositive;
        return;
    }
    result.reserveLimbs(large->size_);
    result.size_ = infint_limbs::subtract(large->limbs(), large->size_, small->limbs(), small->size_, result.limbs());
    result.positive_ = order > 0 ? a.positive_ : bPositive;
    return;
}

[[gnu::always_inline]] inline InfInt InfInt::addSigned(const InfInt& a, const InfInt& b, bool bPositive) {
    InfInt result{Unwritten{}};
    addSignedInto(a, b, bPositive, result);
    return result;
}

[[gnu::always_inline]] inline InfInt operator+(const InfInt& a, const InfInt& b) {
    if (a.irregular_ || b.irregular_) return InfInt::addIrregular(a, b, false);
    return InfInt::addSigned(a, b, b.positive_);
}

[[gnu::always_inline]] inline InfInt operator-(const InfInt& a, const InfInt& b) {
    if (a.irregular_ || b.irregular_) return InfInt::addIrregular(a, b, true);
    return InfInt::addSigned(a, b, !b.positive_);
}

[[gnu::always_inline]] inline void InfInt::multiplyShortInto(const InfInt& a, std::uint64_t factor, bool positive, InfInt& result) {
    if (factor == 0 || a.isZero()) {
        result.becomeInlineZero();
    } else if (a.size_ == 1) {
        result.size_ = infint_limbs::splitProduct(static_cast<std::uint64_t>(a.limbs()[0]) * factor, result.inline_);
        result.positive_ = positive;
    } else {
        result.reserveLimbs(a.size_ + 2);
        result.size_ = infint_limbs::multiplySmall(a.limbs(), a.size_, factor, result.limbs());
        result.positive_ = positive;
    }
    return;
}

[[gnu::always_inline]] inline InfInt InfInt::multiplyShort(const InfInt& a, std::uint64_t factor, bool positive) {
    InfInt result{Unwritten{}};
    multiplyShortInto(a, factor, positive, result);
    return result;
}

[[gnu::always_inline]] inline void InfInt::multiplyLongInto(const InfInt& a, const InfInt& b, InfInt& result) {
    if (a.size_ <= infint_limbs::kFewLimbs && b.size_ <= infint_limbs::kFewLimbs) {
        // Game amounts: the unrolled product, inline.
        result.size_ = infint_limbs::multiplyFew(a.limbs(), a.size_, b.limbs(), b.size_, result.inline_);
    } else {
        result.reserveLimbs(a.size_ + b.size_);
        result.size_ = infint_limbs::multiply(a.limbs(), a.size_, b.limbs(), b.size_, result.limbs());
    }
    result.positive_ = a.positive_ == b.positive_;
}

// Both regular; result is neither of them.
[[gnu::always_inline]] inline void InfInt::multiplyInto(const InfInt& a, const InfInt& b, InfInt& result) {
    if (a.size_ > 1 && b.size_ > 1) {
        multiplyLongInto(a, b, result);
        return;
    }
    // One of them is a single limb: multiply the other by it.
    const InfInt& single = a.size_ == 1 ? a : b;
    const InfInt& other = a.size_ == 1 ? b : a;
    multiplyShortInto(other, static_cast<std::uint64_t>(single.limbs()[0]), a.positive_ == b.positive_, result);
}

[[gnu::always_inline]] inline InfInt InfInt::multiplyRegular(const InfInt& a, const InfInt& b) {
    InfInt result{Unwritten{}};
    multiplyInto(a, b, result);
    return result;
}

[[gnu::always_inline]] inline InfInt InfInt::divideShort(const InfInt& a, std::uint64_t divisor, bool positive) {
    InfInt result{Unwritten{}};
    result.size_ = infint_limbs::divideSmall(a.limbs(), a.size_, divisor, result.limbs());
    result.positive_ = positive || result.isZero();
    return result;
}

[[gnu::always_inline]] inline InfInt InfInt::divideMagnitudes(const InfInt& a, const InfInt& b) {
    InfInt result{Unwritten{}};
    result.reserveLimbs(a.size_ - b.size_ + 1);
    if (b.size_ == 1) {
        result.size_ = infint_limbs::divideSmall(a.limbs(), a.size_, static_cast<std::uint64_t>(b.limbs()[0]), result.limbs());
    } else {
        result.size_ = infint_limbs::divide(a.limbs(), a.size_, b.limbs(), b.size_, result.limbs());
    }
    result.positive_ = a.positive_ == b.positive_ || result.isZero();
    return result;
}

[[gnu::always_inline]] inline InfInt operator*(const InfInt& a, int n) {
    if (a.irregular_) return InfInt::multiplyIrregular(a, n);
    const std::uint64_t factor = n < 0 ? static_cast<std::uint64_t>(-std::int64_t{n}) : static_cast<std::uint64_t>(n);
    return InfInt::multiplyShort(a, factor, a.positive_ == (n >= 0));
}

[[gnu::always_inline]] inline InfInt operator*(const InfInt& a, const InfInt& b) {
    if (a.irregular_ || b.irregular_) return InfInt::multiplyIrregular(a, b);
    return InfInt::multiplyRegular(a, b);
}

[[gnu::always_inline]] inline void InfInt::sumInto(InfInt& r, const InfInt& a, const InfInt& b) {
    if (!writableInPlace(r, a, b)) {
        r = a + b;
        return;
    }
    r.irregular_ = false;
    addSignedInto(a, b, b.positive_, r);
}

[[gnu::always_inline]] inline void InfInt::productInto(InfInt& r, const InfInt& a, int n) {
    if (!writableInPlace(r, a, a)) {
        r = a * n;
        return;
    }
    r.irregular_ = false;
    const std::uint64_t factor = n < 0 ? static_cast<std::uint64_t>(-std::int64_t{n}) : static_cast<std::uint64_t>(n);
    multiplyShortInto(a, factor, a.positive_ == (n >= 0), r);
}

[[gnu::always_inline]] inline void InfInt::productInto(InfInt& r, const InfInt& a, const InfInt& b) {
    if (!writableInPlace(r, a, b)) {
        r = a * b;
        return;
    }
    r.irregular_ = false;
    multiplyInto(a, b, r);
}

[[gnu::always_inline]] inline InfInt operator/(const InfInt& a, const InfInt& b) {
    // Zero divisors and irregular values go the long way; so does a quotient
    // that is zero, which the magnitudes show at once.
    if (a.irregular_ || b.irregular_ || b.isZero()) return InfInt::divideLong(a, b);
    if (b.size_ == 1 && a.size_ <= InfInt::kInlineLimbs) {
        return InfInt::divideShort(a, static_cast<std::uint64_t>(b.limbs()[0]), a.positive_ == b.positive_);
    }
    if (infint_limbs::compare(a.limbs(), a.size_, b.limbs(), b.size_) < 0) return InfInt::divideLong(a, b);
    return InfInt::divideMagnitudes(a, b);
}
