#include "model/InfInt.h"

#include "model/InfIntLimbs.h"

#include <algorithm>
#include <iostream>

namespace limbs = infint_limbs;

constinit const InfInt InfInt::zero(0);
constinit const InfInt InfInt::one(1);
constinit const InfInt InfInt::two(2);

// [SECTION] Storage

void InfInt::growLimbs(std::uint32_t n) {
    const std::uint32_t capacity = std::max(n, mCapacity * 2);
    auto grown = std::make_unique_for_overwrite<std::int32_t[]>(capacity);
    std::copy_n(limbs(), mSize, grown.get());
    mHeap = std::move(grown);
    mLimbs = mHeap.get();
    mCapacity = capacity;
}

void InfInt::allocateLimbs(std::uint32_t n) {
    mHeap = std::make_unique_for_overwrite<std::int32_t[]>(n);
    mLimbs = mHeap.get();
    mCapacity = n;
}

void InfInt::resizeLimbs(std::uint32_t n) {
    reserveLimbs(n);
    if (n > mSize) std::fill(limbs() + mSize, limbs() + n, 0);
    mSize = n;
}

void InfInt::pushLimb(std::int32_t limb) {
    reserveLimbs(mSize + 1);
    limbs()[mSize++] = limb;
}

void InfInt::removeLeadingZeros() {
    mSize = limbs::trimmedSize(limbs(), mSize);
}

void InfInt::updateIrregular() {
    mIrregular = std::any_of(limbs(), limbs() + mSize, [](std::int32_t limb) { return limb < 0; });
}

// [SECTION] Normalisation

void InfInt::carryLimbs() {
    for (std::uint32_t i = 0; i < mSize; ++i) {
        const std::int32_t limb = limbs()[i];
        if (limb > -kBase && limb < kBase) continue;
        limbs()[i] = limb % kBase;
        const std::int32_t carry = limb / kBase;
        if (i + 1 < mSize) {
            limbs()[i + 1] += carry;
        } else {
            pushLimb(carry);
        }
    }
}

bool InfInt::equalizeSigns() {
    std::int32_t* v = limbs();
    std::uint32_t top = mSize;
    while (top > 0 && v[top - 1] == 0) --top;
    if (top == 0) return true;
    const bool positive = v[top - 1] > 0;
    const std::int32_t sign = positive ? 1 : -1;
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
            if (isZero() || !hasValidSign) mPositive = true;
        } else {
            mPositive = hasValidSign ? !mPositive : false;
            std::int32_t* v = limbs();
            std::transform(v, v + mSize, v, [](std::int32_t limb) { return limb < 0 ? -limb : limb; });
        }
    }
    removeLeadingZeros();
    updateIrregular();
}

// [SECTION] Arithmetic

InfInt& InfInt::operator-=(const InfInt& b) {
    if (mIrregular || b.mIrregular || this == &b) {
        *this = *this - b;
        return *this;
    }
    if (mPositive != b.mPositive) {
        const std::uint32_t n = std::max(mSize, b.mSize);
        reserveLimbs(n + 1);
        resizeLimbs(n);
        mSize = limbs::add(limbs(), n, b.limbs(), b.mSize, limbs());
        return *this;
    }
    const int order = limbs::compare(limbs(), mSize, b.limbs(), b.mSize);
    if (order >= 0) {
        mSize = limbs::subtract(limbs(), mSize, b.limbs(), b.mSize, limbs());
        mPositive = mPositive || isZero();
        return *this;
    }
    // |b| > |a|: a becomes -(|b| - |a|), computed limb by limb over a's limbs.
    const std::uint32_t n = b.mSize;
    resizeLimbs(n);
    std::int32_t* v = limbs();
    const std::int32_t* w = b.limbs();
    std::int32_t borrow = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::int32_t d = w[i] - v[i] - borrow;
        borrow = d < 0;
        v[i] = borrow ? d + kBase : d;
    }
    removeLeadingZeros();
    mPositive = !mPositive;
    return *this;
}

InfInt InfInt::divisionByZero() {
    std::cerr << "Division by zero!\n";
    return InfInt();
}

InfInt InfInt::divideLong(const InfInt& a, const InfInt& b) {
    if (b == zero) return divisionByZero();
    if (a.mIrregular || b.mIrregular) return divideIrregular(a, b);
    if (limbs::compare(a.limbs(), a.mSize, b.limbs(), b.mSize) < 0) return InfInt();
    return divideMagnitudes(a, b);
}

int InfInt::dInR(const InfInt& R, const InfInt& D) {
    int lo = 0;
    int hi = kLargestLimb;
    while (hi > lo) {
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
