// Arithmetic on irregular values: limbs that fromString read from unusual
// text (a chunk such as "-1234567"), which may be negative. Addition and
// subtraction see the limbs as signed numbers under the sign flag;
// multiplication and division work on such limbs exactly as they do on
// ordinary ones, limb by limb, so their results follow the limbs rather than
// the value the text suggests. Ordinary values never come here.

#include "model/InfInt.h"

#include <cstdint>

namespace {

// The value the limbs give as signed numbers, ignoring the sign flag.
InfInt rawLimbValue(InfInt value) {
    value.correct(false, false);
    return value;
}

// The same under the sign flag.
InfInt signedLimbValue(InfInt value) {
    value.correct(false, true);
    return value;
}

} // namespace

InfInt InfInt::addIrregular(const InfInt& a, const InfInt& b, bool subtract) {
    const InfInt x = signedLimbValue(a);
    const InfInt y = signedLimbValue(b);
    return addSigned(x, y, subtract ? !y.positive_ : y.positive_);
}

InfInt InfInt::multiplyIrregular(const InfInt& a, int n) {
    InfInt result = a;
    const std::int64_t factor = n < 0 ? -std::int64_t{n} : std::int64_t{n};
    std::int64_t carry = 0;
    std::int32_t* v = result.limbs();
    for (std::uint32_t i = 0; i < result.size_; ++i) {
        const std::int64_t p = v[i] * factor + carry;
        if (p < -kLargestLimb || p > kLargestLimb) {
            v[i] = static_cast<std::int32_t>(p % kBase);
            carry = p / kBase;
        } else {
            v[i] = static_cast<std::int32_t>(p);
            carry = 0;
        }
    }
    // A carry below zero has no limb to go to and is dropped. Limbs stay
    // below 10^9 and the factor at most 2^31, so the carry fits a limb.
    if (carry > 0) result.pushLimb(static_cast<std::int32_t>(carry));
    result.correct(false, false);
    result.positive_ = result.isZero() || a.positive_ == (n >= 0);
    return result;
}

InfInt InfInt::multiplyIrregular(const InfInt& a, const InfInt& b) {
    InfInt x = a;
    InfInt y = b;
    x.positive_ = true;
    y.positive_ = true;
    InfInt product = rawLimbValue(x) * rawLimbValue(y);
    product.positive_ = product.isZero() || a.positive_ == b.positive_;
    return product;
}

InfInt InfInt::divideIrregular(const InfInt& a, const InfInt& b) {
    InfInt divisor = b;
    divisor.positive_ = true;
    InfInt quotient;
    quotient.resizeLimbs(a.size_);
    InfInt remainder;
    for (std::uint32_t i = a.size_; i-- > 0;) {
        // Shift the remainder up one limb and bring in the next limb of a.
        remainder.resizeLimbs(remainder.size_ + 1);
        std::int32_t* r = remainder.limbs();
        for (std::uint32_t k = remainder.size_ - 1; k > 0; --k) r[k] = r[k - 1];
        r[0] = a.limbs()[i];
        remainder.removeLeadingZeros();
        remainder.updateIrregular();
        const int q = dInR(remainder, divisor);
        remainder = remainder - divisor * q;
        quotient.limbs()[i] += q;
    }
    quotient.correct(false, false);
    quotient.positive_ = quotient.isZero() || a.positive_ == b.positive_;
    return quotient;
}
