/*
 * Grows limb storage, normalises limbs, and adds, subtracts and divides through the limb routines.
 * In-place sums work on regular operands only; irregular or self operands go through the binary
 * operators instead. Normalisation has a fixed order: carries, one common sign, the sign flag,
 * then leading zeros and the irregular mark.
 */
#include "model/InfInt.h"

#include "model/InfIntLimbs.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace limbs = infint_limbs;

// Constant initialisation makes these usable from other static initialisers, whatever the link
// order.
constinit const InfInt InfInt::zero(0);
constinit const InfInt InfInt::one(1);
constinit const InfInt InfInt::two(2);

// [SECTION] Storage

void InfInt::growLimbs(std::uint32_t n) {
    // Doubling keeps repeated pushLimb calls from copying the limbs each time.
    const std::uint32_t capacity = std::max(n, capacity_ * 2);
    // Left uninitialised, as make_unique_for_overwrite would (the browser's library lacks it).
    std::unique_ptr<std::int32_t[]> grown(new std::int32_t[capacity]);
    std::copy_n(limbs(), size_, grown.get());
    // The move frees the old heap buffer, so the limbs must be copied out before it.
    heap_ = std::move(grown);
    limbs_ = heap_.get();
    capacity_ = capacity;
}

void InfInt::allocateLimbs(std::uint32_t n) {
    heap_.reset(new std::int32_t[n]);
    limbs_ = heap_.get();
    capacity_ = n;
}

void InfInt::resizeLimbs(std::uint32_t n) {
    reserveLimbs(n);
    // Storage past size_ may hold stale limbs, which addInPlace would otherwise count as digits.
    if (n > size_) std::fill(limbs() + size_, limbs() + n, 0);
    size_ = n;
}

void InfInt::pushLimb(std::int32_t limb) {
    reserveLimbs(size_ + 1);
    limbs()[size_++] = limb;
}

void InfInt::removeLeadingZeros() {
    size_ = limbs::trimmedSize(limbs(), size_);
}

void InfInt::updateIrregular() {
    irregular_ = std::any_of(limbs(), limbs() + size_, [](std::int32_t limb) { return limb < 0; });
}

// [SECTION] Normalisation

void InfInt::carryLimbs() {
    for (std::uint32_t i = 0; i < size_; ++i) {
        const std::int32_t limb = limbs()[i];
        // Limbs may be negative here, and the remainder keeps the limb's sign: -1,500,000,000
        // leaves -500,000,000 and carries -1.
        if (limb > -kBase && limb < kBase) continue;
        limbs()[i] = limb % kBase;
        const std::int32_t carry = limb / kBase;
        if (i + 1 < size_) {
            limbs()[i + 1] += carry;
        } else {
            pushLimb(carry);
        }
    }
}

bool InfInt::equalizeSigns() {
    std::int32_t* v = limbs();
    std::uint32_t top = size_;
    while (top > 0 && v[top - 1] == 0) --top;
    if (top == 0) return true;
    const bool positive = v[top - 1] > 0;
    const std::int32_t sign = positive ? 1 : -1;
    // Needs every limb's magnitude below 10^9, as carryLimbs leaves it, so that one borrow is
    // enough per limb. Least significant first, -1, 0, 1 becomes 999,999,999, 999,999,999, 0,
    // which is 10^18 - 1.
    for (std::uint32_t i = top - 1; i-- > 0;) {
        if ((positive && v[i] >= 0) || (!positive && v[i] <= 0)) continue;
        // Borrow one from the nearest higher non-zero limb; the zero limbs
        // passed over become the largest limb of this sign.
        std::uint32_t j = i + 1;
        for (; v[j] == 0; ++j) v[j] = sign * kLargestLimb;
        v[j] -= sign;
        v[i] += sign * kBase;
    }
    updateIrregular();
    return positive;
}

void InfInt::correct(bool justCheckLeadingZeros, bool hasValidSign) {
    if (!justCheckLeadingZeros) {
        carryLimbs();
        if (equalizeSigns()) {
            if (isZero() || !hasValidSign) positive_ = true;
        } else {
            // Negative limbs under a negative flag mean a positive value, so the flag flips.
            positive_ = hasValidSign ? !positive_ : false;
            std::int32_t* v = limbs();
            std::transform(v, v + size_, v, [](std::int32_t limb) { return limb < 0 ? -limb : limb; });
        }
    }
    removeLeadingZeros();
    updateIrregular();
}

// [SECTION] Arithmetic

InfInt& InfInt::operator+=(const InfInt& b) {
    // Writing into this value's limbs would change b midway if both were one object.
    if (irregular_ || b.irregular_ || this == &b) {
        *this = *this + b;
        return *this;
    }
    return addInPlace(b, b.positive_);
}

InfInt& InfInt::operator-=(const InfInt& b) {
    if (irregular_ || b.irregular_ || this == &b) {
        *this = *this - b;
        return *this;
    }
    return addInPlace(b, !b.positive_);
}

// *this + (b's magnitude with the sign bPositive), in this value's own limbs.
InfInt& InfInt::addInPlace(const InfInt& b, bool bPositive) {
    if (positive_ == bPositive) {
        const std::uint32_t n = std::max(size_, b.size_);
        // One limb more for a final carry, as in 999,999,999 + 1.
        reserveLimbs(n + 1);
        resizeLimbs(n);
        size_ = limbs::add(limbs(), n, b.limbs(), b.size_, limbs());
        return *this;
    }
    const int order = limbs::compare(limbs(), size_, b.limbs(), b.size_);
    if (order >= 0) {
        size_ = limbs::subtract(limbs(), size_, b.limbs(), b.size_, limbs());
        // Equal magnitudes leave zero, which must be positive; otherwise this value's sign stays.
        positive_ = positive_ || isZero();
        return *this;
    }
    // |b| > |a|: the result is |b| - |a| with b's sign, computed limb by limb
    // over a's limbs.
    const std::uint32_t n = b.size_;
    resizeLimbs(n);
    std::int32_t* v = limbs();
    const std::int32_t* w = b.limbs();
    std::int32_t borrow = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        // With w[i] = 2 and v[i] = 5, d is -3, stored as 999,999,997 with a borrow of 1. The last
        // borrow is 0 because |b| > |a|.
        std::int32_t d = w[i] - v[i] - borrow;
        borrow = d < 0;
        v[i] = borrow ? d + kBase : d;
    }
    removeLeadingZeros();
    positive_ = bPositive;
    return *this;
}

InfInt InfInt::divisionByZero() {
    engine::logError("InfInt: division by zero; the quotient is 0");
    return InfInt();
}

InfInt InfInt::divideLong(const InfInt& a, const InfInt& b) {
    if (b == zero) return divisionByZero();
    if (a.irregular_ || b.irregular_) return divideIrregular(a, b);
    if (limbs::compare(a.limbs(), a.size_, b.limbs(), b.size_) < 0) return InfInt();
    return divideMagnitudes(a, b);
}

int InfInt::dInR(const InfInt& R, const InfInt& D) {
    int lo = 0;
    int hi = kLargestLimb;
    while (hi > lo) {
        // Rounding up lets lo = mid advance even when hi is lo + 1; rounding down would loop
        // forever there. If not even D fits in R, lo stays 0.
        const int mid = lo + (hi - lo + 1) / 2;
        const InfInt product = D * mid;
        if (product == R) return mid;
        if (product < R) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}
