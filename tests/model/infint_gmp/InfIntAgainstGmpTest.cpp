// Every InfInt operation against GMP on seeded random values of every sign
// and of 1 to 40 limbs. Limbs are drawn with a bias toward 0 and 999,999,999
// so that carries, borrows and quotient corrections run across many limbs.

#include "model/InfInt.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// A limb holds nine decimal digits, so operands run up to 360 digits and their products up to
// twice that.
constexpr int kMaxLimbs = 40;
constexpr int kRounds = 3000;

// An mpz_t that frees itself.
class Gmp {
public:
    Gmp() { mpz_init(mValue); }
    // GMP initialises the value even when the text does not parse, so the destructor's clear is
    // valid in either case.
    explicit Gmp(const std::string& text) { mpz_init_set_str(mValue, text.c_str(), 10); }
    ~Gmp() { mpz_clear(mValue); }
    // Copying would duplicate the pointer inside mpz_t, and both destructors would then free the
    // same memory.
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;
    mpz_ptr get() { return mValue; }
    mpz_srcptr get() const { return mValue; }
    std::string text() const {
        // mpz_sizeinbase leaves out the sign and the terminator, hence the extra 2, and in base 10
        // it may be one digit too large. For -5 the buffer has at least 3 characters and the text
        // is cut at the first NUL, leaving "-5".
        std::string out(mpz_sizeinbase(mValue, 10) + 2, '\0');
        mpz_get_str(out.data(), 10, mValue);
        out.resize(out.find('\0'));
        return out;
    }

private:
    mpz_t mValue;
};

// Draws everything from one seeded engine, so a run repeats with the same library and compiler.
// Each draw advances the engine: adding or moving one changes every later value in that test.
class RandomValues {
public:
    explicit RandomValues(unsigned seed) : mEngine(seed) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(mEngine); }

    // Out of six draws, on average one is 0, one is 999999999, one is a single digit and three are
    // anything in range. Uniform draws alone would almost never hit the two ends, where carries
    // and borrows start.
    std::uint32_t limb() {
        switch (between(0, 5)) {
        case 0: return 0;
        case 1: return 999999999;
        case 2: return static_cast<std::uint32_t>(between(0, 9));
        default: return static_cast<std::uint32_t>(between(0, 999999999));
        }
    }

    // Decimal text of a value with exactly `limbs` limbs (zero when limbs is 0).
    std::string text(int limbs, bool negative) {
        // Returns before the sign is looked at, so "-0" never arises and the text can be compared
        // directly with printed output.
        if (limbs == 0) return "0";
        std::uint32_t top = limb();
        // A zero on top would give fewer limbs than asked for and a leading zero in the text, so
        // it is drawn again from 1 upward.
        if (top == 0) top = static_cast<std::uint32_t>(between(1, 999999999));
        std::string out = negative ? "-" : "";
        out += std::to_string(top);
        for (int i = 1; i < limbs; ++i) {
            const std::string digits = std::to_string(limb());
            // Every limb below the top is padded to nine digits to keep its place value: limbs 12
            // and 7 give "12000000007", not "127".
            out.append(9 - digits.size(), '0');
            out += digits;
        }
        return out;
    }

    // Has at least one limb and so is never zero.
    std::string anyText() { return text(between(1, kMaxLimbs), between(0, 1) == 1); }

    int factor() {
        switch (between(0, 5)) {
        // The fixed values sit at the edges: INT_MIN has no positive counterpart in int, 999999999
        // is the largest single limb, and -1000000000 is the first magnitude that needs two.
        case 0: return std::vector<int>{0, 1, -1, INT_MAX, INT_MIN, 999999999, -1000000000}[static_cast<std::size_t>(between(0, 6))];
        case 1: return between(-100, 100);
        default: return between(INT_MIN, INT_MAX);
        }
    }

private:
    std::mt19937 mEngine;
};

InfInt parse(const std::string& text) {
    InfInt value;
    value.fromString(text);
    return value;
}

TEST(InfIntAgainstGmp, ParsesAndPrintsLikeGmp) {
    RandomValues random(11);
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = random.anyText();
        // The generated text has no leading zeros and no "-0", so it must come back exactly as it
        // went in.
        EXPECT_EQ(parse(text).toString(), text);
        // Leading zeros in front of the digits, after a sign or not.
        const bool negative = text.front() == '-';
        std::string padded = negative ? "-" : "";
        padded.append(static_cast<std::size_t>(random.between(1, 20)), '0');
        // Skips the sign that was already put in front: "-42" with three zeros becomes "-00042",
        // not "-000-42".
        padded.append(text, negative ? 1 : 0);
        EXPECT_EQ(parse(padded).toString(), Gmp(padded).text()) << padded;
    }
}

TEST(InfIntAgainstGmp, ArithmeticMatchesGmp) {
    RandomValues random(23);
    // Written into straight, round after round: it holds the last result,
    // small or large, when the next one comes.
    InfInt reused;
    for (int round = 0; round < kRounds; ++round) {
        // Game-size values (up to four limbs) half the time, on both sides.
        const int sizeA = random.between(0, 1) == 0 ? random.between(0, kMaxLimbs) : random.between(0, 4);
        // Either size may be 0, so zero takes part as an operand too.
        const int sizeB = random.between(0, 1) == 0 ? random.between(0, kMaxLimbs) : random.between(0, 4);
        const std::string textA = random.text(sizeA, random.between(0, 1) == 1);
        const std::string textB = random.text(sizeB, random.between(0, 1) == 1);
        const InfInt a = parse(textA);
        const InfInt b = parse(textB);
        const Gmp ga(textA);
        const Gmp gb(textB);
        Gmp expected;
        SCOPED_TRACE(textA + " and " + textB);

        mpz_add(expected.get(), ga.get(), gb.get());
        EXPECT_EQ((a + b).toString(), expected.text());
        InfInt grown = a;
        grown += b;
        EXPECT_EQ(grown.toString(), expected.text()) << " +=";
        // The target still holds the previous result here, so limbs or a sign left over from a
        // longer value would show in the text.
        InfInt::sumInto(reused, a, b);
        EXPECT_EQ(reused.toString(), expected.text()) << " sumInto";
        mpz_sub(expected.get(), ga.get(), gb.get());
        EXPECT_EQ((a - b).toString(), expected.text());
        InfInt inPlace = a;
        inPlace -= b;
        EXPECT_EQ(inPlace.toString(), expected.text());
        mpz_mul(expected.get(), ga.get(), gb.get());
        EXPECT_EQ((a * b).toString(), expected.text());
        InfInt::productInto(reused, a, b);
        EXPECT_EQ(reused.toString(), expected.text()) << " productInto";

        const int n = random.factor();
        mpz_mul_si(expected.get(), ga.get(), n);
        EXPECT_EQ((a * n).toString(), expected.text()) << " * " << n;
        InfInt::productInto(reused, a, n);
        EXPECT_EQ(reused.toString(), expected.text()) << " productInto " << n;

        // Size 0 is the only way to get a zero divisor, and dividing by zero is undefined in GMP,
        // so those rounds skip the division.
        if (sizeB > 0) {
            // The tdiv form truncates toward zero as C++ integers do, so -7 / 2 is expected to be
            // -3 and not -4.
            mpz_tdiv_q(expected.get(), ga.get(), gb.get());
            EXPECT_EQ((a / b).toString(), expected.text());
        }
    }
}

TEST(InfIntAgainstGmp, DividesNearExactMultiples) {
    // a = b * q + r with r just inside or at the edges of 0..|b|-1: where a
    // quotient estimate is most often one too large.
    RandomValues random(37);
    for (int round = 0; round < kRounds; ++round) {
        // Divisor and quotient are held to half the limit each, so their product stays within
        // kMaxLimbs.
        const int sizeB = random.between(1, kMaxLimbs / 2);
        const Gmp b(random.text(sizeB, random.between(0, 1) == 1));
        const Gmp q(random.text(random.between(1, kMaxLimbs / 2), false));
        Gmp a;
        mpz_mul(a.get(), b.get(), q.get());
        const int edge = random.between(0, 2);
        // With b = 7 and q = 3 this gives 22, and the quotient stays 3. With b = -7 it gives -20,
        // one short of the multiple, and the quotient drops to 2.
        if (edge == 1) mpz_add_ui(a.get(), a.get(), 1);
        if (edge == 2) {
            // Builds the last value before the quotient grows: with |b| = 7 and q = 3 it is 21 + 7
            // - 1 = 27, which still divides to 3 with remainder 6, while 28 would give 4. Taking
            // absolute values first makes this hold for a negative b as well.
            mpz_abs(a.get(), a.get());
            Gmp absB;
            mpz_abs(absB.get(), b.get());
            mpz_add(a.get(), a.get(), absB.get());
            mpz_sub_ui(a.get(), a.get(), 1);
        }
        Gmp expected;
        mpz_tdiv_q(expected.get(), a.get(), b.get());
        EXPECT_EQ((parse(a.text()) / parse(b.text())).toString(), expected.text()) << a.text() << " / " << b.text();
    }
}

TEST(InfIntAgainstGmp, ComparesLikeGmp) {
    RandomValues random(41);
    for (int round = 0; round < kRounds; ++round) {
        // Replacing the last digit by 7 leaves the value unchanged when it already was 7, so the
        // equal case also comes up, which two independent long values would hardly ever give.
        const std::string textA = random.anyText();
        // Often a close neighbour: same size, same top limbs.
        const std::string textB = random.between(0, 2) == 0 ? textA.substr(0, textA.size() - 1) + "7" : random.anyText();
        const InfInt a = parse(textA);
        const InfInt b = parse(textB);
        // mpz_cmp promises only the sign of its result, not -1 or 1, so each check below compares
        // it with 0.
        const int order = mpz_cmp(Gmp(textA).get(), Gmp(textB).get());
        SCOPED_TRACE(textA + " and " + textB);
        EXPECT_EQ(a < b, order < 0);
        EXPECT_EQ(a <= b, order <= 0);
        EXPECT_EQ(a > b, order > 0);
        EXPECT_EQ(a >= b, order >= 0);
        EXPECT_EQ(a == b, order == 0);
        EXPECT_EQ(a != b, order != 0);
    }
}

TEST(InfIntAgainstGmp, QuotientLimbSearchMatchesGmp) {
    RandomValues random(53);
    for (int round = 0; round < kRounds / 10; ++round) {
        // A remainder below divisor * 10^9, as long division keeps it.
        const Gmp divisor(random.text(random.between(1, kMaxLimbs), false));
        // The limb is the quotient aimed for, and it is often 0 or 999999999, the two ends of the
        // range to be searched.
        const Gmp limb(std::to_string(random.limb()));
        Gmp remainder;
        mpz_mul(remainder.get(), divisor.get(), limb.get());
        // Above a divisor of 1000 the addition leaves the quotient at the chosen limb. For a small
        // divisor it raises it: 5 * 999999999 + 1000 divided by 5 is 1000000199.
        mpz_add_ui(remainder.get(), remainder.get(), static_cast<unsigned long>(random.between(0, 1000)));
        Gmp expected;
        mpz_tdiv_q(expected.get(), remainder.get(), divisor.get());
        // A quotient limb cannot exceed 999999999, so a larger result from a small divisor is
        // expected as that maximum.
        if (mpz_cmp_ui(expected.get(), 999999999) > 0) mpz_set_ui(expected.get(), 999999999);
        // The remainder goes first and the divisor second. Both are non-negative here, so signs
        // play no part in this test.
        EXPECT_EQ(std::to_string(InfInt::dInR(parse(remainder.text()), parse(divisor.text()))), expected.text())
            << remainder.text() << " / " << divisor.text();
    }
}

} // namespace
