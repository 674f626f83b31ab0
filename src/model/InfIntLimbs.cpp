#include "model/InfIntLimbs.h"

#include <algorithm>
#include <memory>

namespace infint_limbs {

namespace {

// Working limbs of a long multiplication or division: on the stack for
// game-size values.
template <typename T>
class Scratch {
public:
    explicit Scratch(std::uint32_t n) {
        if (n > kStackLimbs) {
            heap_ = std::make_unique<T[]>(n);
            data_ = heap_.get();
        }
    }
    T* data() { return data_; }

private:
    static constexpr std::uint32_t kStackLimbs = 64;
    T stack_[kStackLimbs];
    std::unique_ptr<T[]> heap_;
    T* data_ = stack_;
};

// A column sums at most this many limb products before it is reduced:
// 16 * (10^9 - 1)^2 plus the carries added to it stay below 2^64.
constexpr std::uint32_t kProductsPerColumn = 16;

// r[0 .. na+nb) += a * b for na <= kProductsPerColumn: every column's products
// are summed first and reduced once.
void multiplyAdd(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r, std::uint64_t* columns) {
    const std::uint32_t count = na + nb - 1;
    std::fill(columns, columns + count, 0);
    for (std::uint32_t i = 0; i < na; ++i) {
        const auto ai = static_cast<std::uint64_t>(a[i]);
        std::uint64_t* row = columns + i;
        for (std::uint32_t j = 0; j < nb; ++j) row[j] += ai * static_cast<std::uint64_t>(b[j]);
    }
    std::uint64_t carry = 0;
    std::uint32_t k = 0;
    for (; k < count; ++k) {
        const std::uint64_t t = columns[k] + static_cast<std::uint64_t>(r[k]) + carry;
        carry = t / kBase;
        r[k] = static_cast<Limb>(t - carry * kBase);
    }
    for (; carry != 0; ++k) {
        const std::uint64_t t = static_cast<std::uint64_t>(r[k]) + carry;
        carry = t / kBase;
        r[k] = static_cast<Limb>(t - carry * kBase);
    }
}

__extension__ typedef unsigned __int128 Word128;

// Conversions go through signed 64-bit values (single instructions); every
// value converted here is below 2^63, or split into two parts that are.
double toDouble(std::uint64_t v) { return static_cast<double>(static_cast<std::int64_t>(v)); }
double toDouble(Word128 v) {
    return static_cast<double>(static_cast<std::int64_t>(v >> 62)) * 4611686018427387904.0 +
           static_cast<double>(static_cast<std::int64_t>(v & ((Word128{1} << 62) - 1)));
}
std::uint64_t toLimb(double v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v)); }

// q = a / b for a divisor of at most four limbs, held as one machine word W
// (64 bits up to two limbs, 128 up to four). Each quotient limb is estimated
// in floating point to within one; the remainder it leaves is then small
// enough to be exact in wrapping word arithmetic, which settles the limb.
template <typename W>
std::uint32_t divideByWord(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* q) {
    constexpr int kSignBit = sizeof(W) * 8 - 1;
    W divisor = 0;
    for (std::uint32_t i = nb; i-- > 0;) divisor = divisor * kBase + static_cast<W>(b[i]);
    const double inverse = 1.0 / toDouble(divisor);
    // The top nb - 1 limbs of a are below the divisor: the first remainder.
    W remainder = 0;
    for (std::uint32_t i = na; i-- > na - nb + 1;) remainder = remainder * kBase + static_cast<W>(a[i]);
    for (std::uint32_t j = na - nb + 1; j-- > 0;) {
        const double window = toDouble(remainder) * static_cast<double>(kBase) + static_cast<double>(a[j]);
        auto limb = toLimb(window * inverse);
        W rest = remainder * kBase + static_cast<W>(a[j]) - static_cast<W>(limb) * divisor;
        if ((rest >> kSignBit) != 0) { // below zero, wrapped
            --limb;
            rest += divisor;
        } else if (rest >= divisor) {
            ++limb;
            rest -= divisor;
        }
        remainder = rest;
        q[j] = static_cast<Limb>(limb);
    }
    return trimmedSize(q, na - nb + 1);
}

} // namespace

std::uint32_t multiply(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r) {
    if (na > nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb <= kFewLimbs) return multiplyFew(a, na, b, nb, r);
    std::fill(r, r + na + nb, 0);
    const std::uint32_t rows = std::min(na, kProductsPerColumn);
    Scratch<std::uint64_t> columns(rows + nb);
    for (std::uint32_t start = 0; start < na; start += kProductsPerColumn) {
        multiplyAdd(a + start, std::min(na - start, kProductsPerColumn), b, nb, r + start, columns.data());
    }
    return trimmedSize(r, na + nb);
}

std::uint32_t divide(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* q) {
    if (nb <= 2) return divideByWord<std::uint64_t>(a, na, b, nb, q);
    if (nb <= kFewLimbs) return divideByWord<Word128>(a, na, b, nb, q);
    // Schoolbook long division. Each quotient limb is estimated in floating
    // point from the top three limbs of the remainder and of the divisor,
    // scaled down a little so that the estimate is never too large: then it
    // is the quotient limb or one below it, and one check settles which.
    constexpr double kBaseDouble = static_cast<double>(kBase);
    constexpr double kNeverAbove = 1.0 - 2e-15;
    Scratch<std::int64_t> buffer(na + 1);
    std::int64_t* u = buffer.data();
    std::copy(a, a + na, u);
    u[na] = 0;
    double divisorTop = static_cast<double>(b[nb - 1]) * kBaseDouble + static_cast<double>(b[nb - 2]);
    if (nb > 2) divisorTop += static_cast<double>(b[nb - 3]) / kBaseDouble;
    const double inverse = kNeverAbove / divisorTop;
    const auto base = static_cast<std::int64_t>(kBase);

    for (std::uint32_t j = na - nb + 1; j-- > 0;) {
        std::int64_t* window = u + j; // nb + 1 limbs, below b * kBase
        const double top = (static_cast<double>(window[nb]) * kBaseDouble + static_cast<double>(window[nb - 1])) * kBaseDouble +
                           static_cast<double>(window[nb - 2]);
        auto qhat = toLimb(top * inverse);

        // window -= qhat * b; the products are split independently of each
        // other, only the borrow runs from limb to limb.
        std::int64_t borrow = 0;
        for (std::uint32_t i = 0; i < nb; ++i) {
            const std::uint64_t p = qhat * static_cast<std::uint64_t>(b[i]);
            const std::uint64_t high = p / kBase;
            const std::int64_t t = window[i] - static_cast<std::int64_t>(p - high * kBase) - borrow;
            const std::int64_t wraps = (t < 0 ? 1 : 0) + (t < -base ? 1 : 0);
            window[i] = t + wraps * base;
            borrow = static_cast<std::int64_t>(high) + wraps;
        }
        window[nb] -= borrow;

        // One below the quotient limb: the window still holds b once more.
        bool holdsDivisor = window[nb] > 0;
        if (!holdsDivisor) {
            std::uint32_t i = nb;
            while (i > 0 && window[i - 1] == b[i - 1]) --i;
            holdsDivisor = i == 0 || window[i - 1] > b[i - 1];
        }
        if (holdsDivisor) {
            ++qhat;
            std::int64_t carry = 0;
            for (std::uint32_t i = 0; i < nb; ++i) {
                std::int64_t t = window[i] - b[i] - carry;
                carry = t < 0;
                window[i] = carry ? t + base : t;
            }
            window[nb] -= carry;
        }
        q[j] = static_cast<Limb>(qhat);
    }
    return trimmedSize(q, na - nb + 1);
}

} // namespace infint_limbs
