#pragma once
// Magnitude arithmetic on base 10^9 limbs (least significant first, every
// limb in 0..999,999,999). The building blocks of InfInt's operators; each
// returns the limb count of its result with leading zero limbs removed.

#include <cstdint>

namespace infint_limbs {

using Limb = std::int32_t;
constexpr std::uint64_t kBase = 1000000000;

// t / kBase for any 64-bit t, through the reciprocal: kBase = 2^9 * 1953125,
// and (t >> 9) * ceil(2^75 / 1953125) >> 75 is exact. Written out because
// the compiler falls back to a hardware division (several times slower) in
// code it guesses to be rarely run, such as the last case of a switch.
[[gnu::always_inline]] inline std::uint64_t quotientByBase(std::uint64_t t) {
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint64_t>((Wide{t >> 9} * 19342813113834067u) >> 75);
}

// Limb counts without leading zeros (at least one).
inline std::uint32_t trimmedSize(const Limb* v, std::uint32_t n) {
    while (n > 1 && v[n - 1] == 0) --n;
    return n;
}

// -1, 0, 1 as |a| is below, equal to or above |b| (both trimmed).
[[gnu::always_inline]] inline int compare(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb) {
    if (na != nb) return na < nb ? -1 : 1;
    for (std::uint32_t i = na; i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// One limb of a sum or difference, with the carry or borrow it passes on.
[[gnu::always_inline]] inline Limb addLimb(Limb x, Limb y, Limb& carry) {
    const Limb s = x + y + carry;
    carry = s >= static_cast<Limb>(kBase);
    return carry ? s - static_cast<Limb>(kBase) : s;
}

[[gnu::always_inline]] inline Limb subtractLimb(Limb x, Limb y, Limb& borrow) {
    const Limb d = x - y - borrow;
    borrow = d < 0;
    return borrow ? d + static_cast<Limb>(kBase) : d;
}

// r = a + b with na >= nb; r has room for na + 1 limbs and may be a.
[[gnu::always_inline]] inline std::uint32_t add(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r) {
    Limb carry = 0;
    std::uint32_t i = 0;
    for (; i < nb; ++i) r[i] = addLimb(a[i], b[i], carry);
    for (; i < na; ++i) r[i] = addLimb(a[i], 0, carry);
    r[na] = carry;
    return na + static_cast<std::uint32_t>(carry);
}

// r = a - b with |a| >= |b|; r has room for na limbs and may be a.
[[gnu::always_inline]] inline std::uint32_t subtract(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r) {
    Limb borrow = 0;
    std::uint32_t i = 0;
    for (; i < nb; ++i) r[i] = subtractLimb(a[i], b[i], borrow);
    for (; i < na; ++i) r[i] = subtractLimb(a[i], 0, borrow);
    return trimmedSize(r, na);
}

// Equal limb counts up to kFewLimbs (most game amounts) take fully unrolled
// copies of add and subtract, chosen by one switch.
constexpr std::uint32_t kFewLimbs = 4;

template <std::uint32_t N>
[[gnu::always_inline]] inline std::uint32_t addFixed(const Limb* a, const Limb* b, Limb* r) {
    Limb carry = 0;
    for (std::uint32_t i = 0; i < N; ++i) r[i] = addLimb(a[i], b[i], carry);
    r[N] = carry;
    return N + static_cast<std::uint32_t>(carry);
}

template <std::uint32_t N>
[[gnu::always_inline]] inline std::uint32_t subtractFixed(const Limb* a, const Limb* b, Limb* r) {
    Limb borrow = 0;
    for (std::uint32_t i = 0; i < N; ++i) r[i] = subtractLimb(a[i], b[i], borrow);
    return trimmedSize(r, N);
}

// r = a + b for n = na = nb in 1..kFewLimbs; r has room for n + 1 limbs.
[[gnu::always_inline]] inline std::uint32_t addFew(const Limb* a, const Limb* b, std::uint32_t n, Limb* r) {
    switch (n) {
    case 1: return addFixed<1>(a, b, r);
    case 2: return addFixed<2>(a, b, r);
    case 3: return addFixed<3>(a, b, r);
    default: return addFixed<4>(a, b, r);
    }
}

// r = a - b for n = na = nb in 1..kFewLimbs and |a| >= |b|.
[[gnu::always_inline]] inline std::uint32_t subtractFew(const Limb* a, const Limb* b, std::uint32_t n, Limb* r) {
    switch (n) {
    case 1: return subtractFixed<1>(a, b, r);
    case 2: return subtractFixed<2>(a, b, r);
    case 3: return subtractFixed<3>(a, b, r);
    default: return subtractFixed<4>(a, b, r);
    }
}

// The limbs of p < 2^63 into r (room for three); returns their count.
inline std::uint32_t splitProduct(std::uint64_t p, Limb* r) {
    const std::uint64_t high = quotientByBase(p);
    r[0] = static_cast<Limb>(p - high * kBase);
    if (high < kBase) {
        r[1] = static_cast<Limb>(high);
        return high == 0 ? 1 : 2;
    }
    r[1] = static_cast<Limb>(high % kBase);
    r[2] = static_cast<Limb>(high / kBase);
    return 3;
}

// One limb of a product by a small factor, with the carry it passes on.
[[gnu::always_inline]] inline Limb scaleLimb(Limb x, std::uint64_t m, std::uint64_t& carry) {
    const std::uint64_t p = static_cast<std::uint64_t>(x) * m + carry;
    carry = quotientByBase(p);
    return static_cast<Limb>(p - carry * kBase);
}

template <std::uint32_t N>
[[gnu::always_inline]] inline std::uint64_t scaleFixed(const Limb* a, std::uint64_t m, Limb* r) {
    std::uint64_t carry = 0;
    for (std::uint32_t i = 0; i < N; ++i) r[i] = scaleLimb(a[i], m, carry);
    return carry;
}

// r = a * m for 1 <= m < 2^32 and a not zero; r has room for na + 2 limbs and
// may be a. The top limb of a is not zero, so neither is the result's.
inline std::uint32_t multiplySmall(const Limb* a, std::uint32_t na, std::uint64_t m, Limb* r) {
    std::uint64_t carry = 0;
    switch (na) {
    case 1: carry = scaleFixed<1>(a, m, r); break;
    case 2: carry = scaleFixed<2>(a, m, r); break;
    case 3: carry = scaleFixed<3>(a, m, r); break;
    case 4: carry = scaleFixed<4>(a, m, r); break;
    default:
        for (std::uint32_t i = 0; i < na; ++i) r[i] = scaleLimb(a[i], m, carry);
    }
    if (carry == 0) return na;
    if (carry < kBase) {
        r[na] = static_cast<Limb>(carry);
        return na + 1;
    }
    r[na] = static_cast<Limb>(carry % kBase);
    r[na + 1] = static_cast<Limb>(carry / kBase);
    return na + 2;
}

// r = a * b for NA, NB up to four limbs (every game amount): the column sums
// stay in registers. The product of two values whose top limbs are not zero
// has NA + NB or NA + NB - 1 limbs.
template <std::uint32_t NA, std::uint32_t NB>
[[gnu::always_inline]] inline std::uint32_t multiplyFixed(const Limb* a, const Limb* b, Limb* r) {
    std::uint64_t x[NA], y[NB];
    for (std::uint32_t i = 0; i < NA; ++i) x[i] = static_cast<std::uint64_t>(a[i]);
    for (std::uint32_t j = 0; j < NB; ++j) y[j] = static_cast<std::uint64_t>(b[j]);
    std::uint64_t columns[NA + NB - 1] = {};
    for (std::uint32_t i = 0; i < NA; ++i) {
        for (std::uint32_t j = 0; j < NB; ++j) columns[i + j] += x[i] * y[j];
    }
    std::uint64_t carry = 0;
    for (std::uint32_t k = 0; k < NA + NB - 1; ++k) {
        const std::uint64_t t = columns[k] + carry;
        carry = quotientByBase(t);
        r[k] = static_cast<Limb>(t - carry * kBase);
    }
    r[NA + NB - 1] = static_cast<Limb>(carry);
    return NA + NB - (carry == 0 ? 1 : 0);
}

template <std::uint32_t NA>
[[gnu::always_inline]] inline std::uint32_t multiplyFixedBy(const Limb* a, const Limb* b, std::uint32_t nb, Limb* r) {
    switch (nb) {
    case 1: return multiplyFixed<NA, 1>(a, b, r);
    case 2: return multiplyFixed<NA, 2>(a, b, r);
    case 3: return multiplyFixed<NA, 3>(a, b, r);
    default: return multiplyFixed<NA, 4>(a, b, r);
    }
}

// r = a * b for na, nb in 1..kFewLimbs; r has room for na + nb limbs.
[[gnu::always_inline]] inline std::uint32_t multiplyFew(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r) {
    switch (na) {
    case 1: return multiplyFixedBy<1>(a, b, nb, r);
    case 2: return multiplyFixedBy<2>(a, b, nb, r);
    case 3: return multiplyFixedBy<3>(a, b, nb, r);
    default: return multiplyFixedBy<4>(a, b, nb, r);
    }
}

// r = a * b for a and b not zero; r has room for na + nb limbs and is
// neither a nor b.
std::uint32_t multiply(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r);

// n / d for n < (d + 1) * kBase, through the floating-point inverse of d:
// a quotient that small is estimated to within one, then corrected. Far
// cheaper than a 64-bit hardware division.
inline std::uint64_t divideByLimb(std::uint64_t n, std::uint64_t d, double inverse, std::uint64_t& remainder) {
    // Through signed conversions (the values are far below 2^63): those are
    // single instructions, the unsigned ones are not.
    auto q = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<double>(static_cast<std::int64_t>(n)) * inverse));
    auto r = static_cast<std::int64_t>(n) - static_cast<std::int64_t>(q * d);
    if (r < 0) {
        --q;
        r += static_cast<std::int64_t>(d);
    } else if (r >= static_cast<std::int64_t>(d)) {
        ++q;
        r -= static_cast<std::int64_t>(d);
    }
    remainder = static_cast<std::uint64_t>(r);
    return q;
}

// q = a / d for a single limb d > 0; q has room for na limbs and may be a.
inline std::uint32_t divideSmall(const Limb* a, std::uint32_t na, std::uint64_t d, Limb* q) {
    const double inverse = 1.0 / static_cast<double>(static_cast<std::int64_t>(d));
    std::uint64_t remainder = 0;
    for (std::uint32_t i = na; i-- > 0;) {
        q[i] = static_cast<Limb>(divideByLimb(remainder * kBase + static_cast<std::uint64_t>(a[i]), d, inverse, remainder));
    }
    return trimmedSize(q, na);
}

// q = a / b for nb >= 2 and |a| >= |b|; q has room for na - nb + 1 limbs.
std::uint32_t divide(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* q);

} // namespace infint_limbs
