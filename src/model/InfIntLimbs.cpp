#include "model/InfIntLimbs.h"

#include <algorithm>
#include <memory>

namespace infint_limbs {

namespace {

// Limb buffers of a long division: on the stack for game-size values.
class Scratch {
public:
    explicit Scratch(std::uint32_t n) {
        if (n > kStackLimbs) {
            mHeap = std::make_unique<std::uint64_t[]>(n);
            mData = mHeap.get();
        }
    }
    std::uint64_t* data() { return mData; }

private:
    static constexpr std::uint32_t kStackLimbs = 32;
    std::uint64_t mStack[kStackLimbs];
    std::unique_ptr<std::uint64_t[]> mHeap;
    std::uint64_t* mData = mStack;
};

} // namespace

std::uint32_t multiply(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* r) {
    std::fill(r, r + na + nb, 0);
    for (std::uint32_t i = 0; i < na; ++i) {
        const auto ai = static_cast<std::uint64_t>(a[i]);
        if (ai == 0) continue;
        std::uint64_t carry = 0;
        Limb* row = r + i;
        for (std::uint32_t j = 0; j < nb; ++j) {
            std::uint64_t t = static_cast<std::uint64_t>(row[j]) + ai * static_cast<std::uint64_t>(b[j]) + carry;
            carry = t / kBase;
            row[j] = static_cast<Limb>(t - carry * kBase);
        }
        row[nb] = static_cast<Limb>(carry);
    }
    return trimmedSize(r, na + nb);
}

std::uint32_t divide(const Limb* a, std::uint32_t na, const Limb* b, std::uint32_t nb, Limb* q) {
    // Scale both so that the divisor's top limb is at least kBase / 2: then
    // the quotient estimate from the top limbs is at most two too large.
    const std::uint64_t scale = kBase / (static_cast<std::uint64_t>(b[nb - 1]) + 1);
    Scratch buffer(na + 1 + nb);
    std::uint64_t* u = buffer.data();
    std::uint64_t* v = u + na + 1;
    std::uint64_t carry = 0;
    for (std::uint32_t i = 0; i < na; ++i) {
        std::uint64_t p = static_cast<std::uint64_t>(a[i]) * scale + carry;
        carry = p / kBase;
        u[i] = p - carry * kBase;
    }
    u[na] = carry;
    carry = 0;
    for (std::uint32_t i = 0; i < nb; ++i) {
        std::uint64_t p = static_cast<std::uint64_t>(b[i]) * scale + carry;
        carry = p / kBase;
        v[i] = p - carry * kBase;
    }
    const std::uint64_t vTop = v[nb - 1];
    const std::uint64_t vNext = v[nb - 2];

    for (std::uint32_t j = na - nb + 1; j-- > 0;) {
        const std::uint64_t top = u[j + nb] * kBase + u[j + nb - 1];
        std::uint64_t qhat = top / vTop;
        std::uint64_t rhat = top - qhat * vTop;
        while (qhat >= kBase || qhat * vNext > rhat * kBase + u[j + nb - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= kBase) break;
        }
        // u[j..j+nb] -= qhat * v
        std::uint64_t mulCarry = 0;
        std::int64_t borrow = 0;
        for (std::uint32_t i = 0; i < nb; ++i) {
            std::uint64_t p = qhat * v[i] + mulCarry;
            mulCarry = p / kBase;
            std::int64_t d = static_cast<std::int64_t>(u[i + j]) - static_cast<std::int64_t>(p - mulCarry * kBase) - borrow;
            borrow = d < 0;
            u[i + j] = static_cast<std::uint64_t>(borrow ? d + static_cast<std::int64_t>(kBase) : d);
        }
        std::int64_t last = static_cast<std::int64_t>(u[j + nb]) - static_cast<std::int64_t>(mulCarry) - borrow;
        if (last < 0) {
            // The estimate was one too large: add the divisor back once.
            --qhat;
            std::uint64_t addCarry = 0;
            for (std::uint32_t i = 0; i < nb; ++i) {
                std::uint64_t s = u[i + j] + v[i] + addCarry;
                addCarry = s >= kBase;
                u[i + j] = addCarry ? s - kBase : s;
            }
            last += static_cast<std::int64_t>(addCarry);
        }
        u[j + nb] = static_cast<std::uint64_t>(last);
        q[j] = static_cast<Limb>(qhat);
    }
    return trimmedSize(q, na - nb + 1);
}

} // namespace infint_limbs
