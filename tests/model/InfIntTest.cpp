/*
 * Checks InfInt, an integer of unlimited length held as limbs of nine decimal digits, lowest
 * first, with a separate sign flag. Most tests parse text, run one operation and compare the
 * printed result, so operands can be far larger than an int. Many cases are run a second way, with
 * operands swapped, in place or through another overload, and must agree. Further tests feed odd
 * text that leaves negative limbs, and long values that shrank, to pin down how the limbs are
 * handled.
 */
#include "model/InfInt.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Goes through fromString on a default value, the same call the tests use to reuse an existing
// object.
InfInt parse(std::string_view text) {
    InfInt value;
    value.fromString(text);
    return value;
}

std::string printed(const InfInt& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(InfInt, ConstructsFromEveryKindOfInt) {
    // The edges are a full limb, 999999999, the first value that needs a second one, and INT_MIN,
    // whose magnitude 2147483648 does not fit an int and so cannot be found by negating it as one.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"},           {1, "1"},
        {-1, "-1"},         {999999999, "999999999"},
        {-999999999, "-999999999"},
        {1000000000, "1000000000"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(printed(InfInt(value)), text);
        EXPECT_EQ(InfInt(value), parse(text)) << text;
    }
    EXPECT_EQ(printed(InfInt()), "0");
    EXPECT_EQ(InfInt::zero, InfInt(0));
    EXPECT_EQ(printed(InfInt::one), "1");
    EXPECT_EQ(printed(InfInt::two), "2");
}

TEST(InfInt, ParsesDecimalTextAndPrintsItBack) {
    // Limbs are cut from the right end, nine digits each: "1000000000" gives the low limb 0 and
    // the top limb 1. Printing must then pad the lower limbs with zeros, or this would come out as
    // "10".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0", "0"},
        {"000000000000", "0"},
        {"1000000000", "1000000000"},
        {"999999999999999999", "999999999999999999"},
        {"-5", "-5"},
        {"-1000000000", "-1000000000"},
        {"-123456789", "-123456789"}, // '-' alone in front of nine digits
        {"-1234567891", "-1234567891"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"0000000001000000000", "1000000000"},
        // Zero never carries a sign, and leading zeros never lose one.
        {"-0", "0"},
        {"-000000000", "0"},
        {"-000000000000000000", "0"},
        {"-0000000005", "-5"},
        {"-00000000123456789", "-123456789"},
        // Text with no digits at all is zero.
        {"", "0"},
        {"-", "0"},
    };
    for (const auto& [text, expected] : cases) {
        const InfInt value = parse(text);
        EXPECT_EQ(printed(value), expected) << '"' << text << '"';
        EXPECT_EQ(value.toString(), expected) << '"' << text << '"';
    }
    // Zero parsed from any spelling is the one zero.
    EXPECT_EQ(parse("-000000000"), InfInt::zero);
    EXPECT_EQ(parse("5") - parse("5"), InfInt::zero);
    EXPECT_EQ(parse("1000000000"), InfInt(1000000000));
}

TEST(InfInt, UnusualTextIsReadNineCharactersAtATimeWithAtoi) {
    // These rows record what the parser does with text that is not a plain number. Cutting still
    // goes by character count, so a '-' or a space can land inside a lower chunk and give that
    // limb a sign of its own.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"abc", "0"},
        {"12 34", "12"},
        {"+17", "17"},
        {"7000000-5", "7000000"},      // one chunk: atoi stops at the '-'
        {"1--5", "1"},
        {"10000000-5", "1000000000"},  // "0000000-5" reads as 0
        {"5-12345678", "5-12345678"},  // limbs 5 and -12345678
        {"1       -5", "10000000-5"},  // limbs 1 and -5, printed in a field of nine
        {"0-12345678", "-12345678"},   // one negative limb, positive flag
        {"--12345678", "-12345678"},   // front '-' and a negative chunk
        {"-abcdefghi", "0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(printed(parse(text)), expected) << '"' << text << '"';
    }
}

TEST(InfInt, NegativeLimbsFromUnusualTextFollowTheLimbRules) {
    // The right nine characters are seven spaces and "-5", which atoi reads as -5; the "1" before
    // them becomes the top limb.
    const InfInt belowBillion = parse("1       -5"); // limbs [-5, 1]: 10^9 - 5 by value
    // Adding zero leaves the value alone but brings the limbs to one sign, so this prints the true
    // value.
    EXPECT_EQ(printed(belowBillion + InfInt::zero), "999999995");
    EXPECT_EQ(printed(InfInt::zero - belowBillion), "-999999995");
    EXPECT_EQ(printed(belowBillion * 2), "1999999990");
    EXPECT_EQ(printed(belowBillion * InfInt(-2)), "-1999999990");
    EXPECT_EQ(printed(belowBillion / InfInt(5)), "199999999");
    // Comparison reads the limbs as they stand.
    EXPECT_NE(belowBillion, InfInt(999999995));
    // Two limbs beat one here, although the value 999999995 is the smaller of the two.
    EXPECT_GT(belowBillion, InfInt(999999999));

    const InfInt negativeLimb = parse("0-12345678"); // limb [-12345678], positive flag
    EXPECT_EQ(printed(negativeLimb + InfInt::zero), "-12345678");
    // The multiplication's negative carry has no limb to go to, and the
    // sign of a product comes from the flags alone.
    EXPECT_EQ(printed(negativeLimb * 1000), "345678000");
    EXPECT_EQ(printed(negativeLimb * InfInt(1)), "12345678");
    EXPECT_EQ(printed(negativeLimb * InfInt(-1)), "-12345678");
    EXPECT_EQ(printed(InfInt(-1) * negativeLimb), "-12345678");
    // Every quotient limb search sees the negative remainder as below zero.
    EXPECT_EQ(printed(negativeLimb / InfInt(1)), "0");
    // The flag is compared first, so a positive flag beats -1; against 0 the flags are equal and
    // the negative limb is the smaller.
    EXPECT_GT(negativeLimb, InfInt(-1));
    EXPECT_LT(negativeLimb, InfInt(0));

    InfInt subtracted = belowBillion;
    subtracted -= InfInt(5);
    EXPECT_EQ(printed(subtracted), "999999990");
}

TEST(InfInt, NormalisationGivesEveryLimbTheTopLimbsSign) {
    // Borrowing leaves the emptied top limb; only the zero check removes it.
    InfInt borrowed = parse("1       -5");
    // The result tells whether the value is non-negative. The low limb borrows a billion from the
    // top one: -5 becomes 999999995 and 1 becomes 0.
    EXPECT_TRUE(borrowed.equalizeSigns());
    EXPECT_EQ(printed(borrowed), "0999999995");
    // With true first, only leading zero limbs are dropped, which is enough since the signs
    // already agree.
    borrowed.correct(true, false);
    EXPECT_EQ(borrowed, InfInt(999999995));

    // Zero limbs passed over on the way to the lender become 999999999.
    InfInt across = parse("1000000000000000000       -5");
    across.correct(false, false);
    EXPECT_EQ(printed(across), "999999999999999999999999995");

    InfInt negative = parse("0-12345678");
    EXPECT_FALSE(negative.equalizeSigns());
    // The second argument says whether the sign flag already holds a meaning. If so, negative
    // limbs flip it; if not, the signs of the limbs replace it.
    negative.correct(false, true); // negative limbs invert a valid flag
    EXPECT_EQ(negative, InfInt(-12345678));
    InfInt flipped = parse("--12345678");
    flipped.correct(false, true);
    EXPECT_EQ(flipped, InfInt(-12345678)); // already normal: nothing to invert

    InfInt decided = parse("0-12345678");
    decided.correct(false, false); // the limbs alone decide
    EXPECT_EQ(decided, InfInt(-12345678));

    InfInt keepsFlag = InfInt(-7);
    keepsFlag.correct(false, true);
    EXPECT_EQ(keepsFlag, InfInt(-7));
    // The same value as before, but its flag is now ignored, so the minus is lost; callers must
    // pass true when the flag counts.
    keepsFlag.correct(false, false);
    EXPECT_EQ(keepsFlag, InfInt(7)); // non-negative limbs make it positive

    InfInt zero = InfInt::zero;
    EXPECT_TRUE(zero.equalizeSigns());
    // Even with the flag declared valid, zero must stay the plain zero.
    zero.correct(false, true);
    EXPECT_EQ(zero, InfInt::zero);
}

// Operands and result as decimal text, shared by the sum, product and quotient tests.
struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

TEST(InfInt, AddsAndSubtractsWithEverySign) {
    // The rows cover both ways the signs can differ, a carry that opens a new limb, as in
    // 999999999 + 1, and a borrow that empties the top one.
    const std::vector<BinaryCase> sums = {
        {"0", "0", "0"},
        {"-2", "5", "3"},
        {"5", "-2", "3"},
        {"-5", "2", "-3"},
        {"-5", "-2", "-7"},
        {"999999999", "1", "1000000000"},
        {"999999999999999999", "1", "1000000000000000000"},
        {"-1000000000000000000", "1", "-999999999999999999"},
        {"5", "-5", "0"},
        {"123456789012345678901234567890", "987654321098765432109876543210", "1111111110111111111011111111100"},
    };
    for (const auto& c : sums) {
        EXPECT_EQ(printed(parse(c.a) + parse(c.b)), c.expected) << c.a << " + " << c.b;
        EXPECT_EQ(printed(parse(c.b) + parse(c.a)), c.expected) << c.b << " + " << c.a;
    }
    const std::vector<BinaryCase> differences = {
        {"3", "5", "-2"},
        {"5", "3", "2"},
        {"5", "5", "0"},
        {"-5", "-5", "0"},
        {"0", "5", "-5"},
        {"0", "-5", "5"},
        {"-3", "5", "-8"},
        {"3", "-5", "8"},
        {"-3", "-5", "2"},
        {"1000000000000000000", "1", "999999999999999999"},
        {"1000000000000000000000000000", "1", "999999999999999999999999999"},
        {"1", "1000000000000000000000000000", "-999999999999999999999999999"},
        {"-1", "999999999999999999", "-1000000000000000000"},
    };
    for (const auto& c : differences) {
        const InfInt a = parse(c.a);
        const InfInt b = parse(c.b);
        EXPECT_EQ(printed(a - b), c.expected) << c.a << " - " << c.b;
        // The in-place form must give the same value as the operator, limbs and flag included.
        InfInt inPlace = a;
        inPlace -= b;
        EXPECT_EQ(inPlace, a - b) << c.a << " -= " << c.b;
        // Adding the negated value in place is the same difference.
        InfInt added = a;
        added += InfInt::zero - b;
        EXPECT_EQ(added, a - b) << c.a << " += -(" << c.b << ")";
    }
    InfInt self = parse("123456789012345678901");
    // Both operands are the same object, so limbs written too early would be read back as input.
    self -= self;
    EXPECT_EQ(self, InfInt::zero);
    InfInt doubled = parse("-999999999999999999");
    doubled += doubled;
    EXPECT_EQ(printed(doubled), "-1999999999999999998");
    // Into one of its own operands: the same as the operator.
    InfInt into = parse("123456789123456789");
    // The target is also both sources. The calls build on each other: the doubled value is
    // multiplied by -3, and that result is then squared, which makes it positive.
    InfInt::sumInto(into, into, into);
    EXPECT_EQ(printed(into), "246913578246913578");
    InfInt::productInto(into, into, -3);
    EXPECT_EQ(printed(into), "-740740734740740734");
    InfInt::productInto(into, into, into);
    EXPECT_EQ(printed(into), "548696836104252426562414347006858756");
}

TEST(InfInt, MultipliesByAnInt) {
    struct Case {
        const char* a;
        int n;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"999999999", 999999999, "999999998000000001"},
        {"-7", -3, "21"},
        {"-7", 3, "-21"},
        {"7", -3, "-21"},
        {"0", -3, "0"},
        {"-123456789012345678901", 0, "0"},
        {"999999999999999999", INT_MAX, "2147483646999999997852516353"},
        {"999999999999999999", INT_MIN, "-2147483647999999997852516352"},
        {"-999999999999999999", INT_MIN, "2147483647999999997852516352"},
    };
    for (const auto& c : cases) {
        const InfInt product = parse(c.a) * c.n;
        EXPECT_EQ(printed(product), c.expected) << c.a << " * " << c.n;
        // The int overload and the general product must agree, down to the sign of a zero.
        EXPECT_EQ(product, parse(c.a) * InfInt(c.n)) << c.a << " * " << c.n;
    }
}

TEST(InfInt, MultipliesValues) {
    const std::vector<BinaryCase> cases = {
        {"999999999", "999999999", "999999998000000001"},
        {"-999999999", "-999999999", "999999998000000001"},
        {"-2", "1000000000", "-2000000000"},
        {"0", "-5", "0"},
        {"-5", "0", "0"},
        {"123456789012345678901234567890", "987654321098765432109876543210",
         "121932631137021795226185032733622923332237463801111263526900"},
        {"999999999999999999999999999999999999", "-999999999999999999999999999999999999",
         "-999999999999999999999999999999999998000000000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed(parse(c.a) * parse(c.b)), c.expected) << c.a << " * " << c.b;
        // Swapped operands must give the same product, also when their lengths differ.
        EXPECT_EQ(printed(parse(c.b) * parse(c.a)), c.expected) << c.b << " * " << c.a;
    }
}

TEST(InfInt, DividesTruncatingTowardZero) {
    // Truncation drops the fraction on both sides of zero: -7 / 2 is -3, not -4. The long pair
    // divides an exact product and then one less than it, so the second quotient must be lower by
    // exactly one.
    const std::vector<BinaryCase> cases = {
        {"7", "2", "3"},
        {"-7", "2", "-3"},
        {"7", "-2", "-3"},
        {"-7", "-2", "3"},
        {"5", "7", "0"},
        {"-5", "7", "0"},
        {"1000000000000000000", "1000000000", "1000000000"},
        {"999999998000000001", "999999999", "999999999"},
        {"121932631137021795226185032733622923332237463801111263526900", "987654321098765432109876543210",
         "123456789012345678901234567890"},
        {"121932631137021795226185032733622923332237463801111263526899", "987654321098765432109876543210",
         "123456789012345678901234567889"},
        {"1000000000000000000000000000000000000", "999999999000000001", "1000000000999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed(parse(c.a) / parse(c.b)), c.expected) << c.a << " / " << c.b;
    }
    // A negative value that truncates to nothing must lose its minus flag too.
    EXPECT_EQ(parse("-5") / parse("7"), InfInt::zero);
}

TEST(InfInt, DivisionByZeroSaysSoAndGivesZero) {
    // Must be in place before the division, or the message would not be captured.
    testsupport::LogCapture log;
    EXPECT_EQ(parse("-123456789012345678901") / InfInt::zero, InfInt::zero);
    // Stops the test if the count is wrong, since the next check reads the first line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("division by zero")) << log.lines[0];
}

TEST(InfInt, QuotientLimbSearchFindsTheLargestFittingLimb) {
    struct Case {
        const char* remainder;
        const char* divisor;
        int expected;
    };
    // The search gives the largest d from 0 to 999999999 with d x divisor not above the remainder.
    // For 100 and 7 that is 14, as 98 fits and 105 does not; for 42 and 7 it is 6, as an exact fit
    // counts.
    const std::vector<Case> cases = {
        {"100", "7", 14},
        {"42", "7", 6},
        {"0", "5", 0},
        {"4", "5", 0},
        {"6999999999", "7", 999999999},
        {"999999999000000000000", "1000000000000", 999999999},
        {"99999999999999999999", "1", 999999999}, // more than one limb of quotient: the top limb
        {"-5", "7", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InfInt::dInR(parse(c.remainder), parse(c.divisor)), c.expected) << c.remainder << " / " << c.divisor;
    }
}

TEST(InfInt, OrdersBySignThenMagnitude) {
    // Must stay strictly ascending without repeats, because the loops take the positions as the
    // expected order. Neighbours such as 999999999999999999 and 1000000000000000000 differ in limb
    // count, and among negatives the longer one is the smaller.
    const std::vector<InfInt> ascending = {
        parse("-1000000000000000000"), parse("-999999999999999999"), parse("-1000000000"), InfInt(-10),
        InfInt(-9), InfInt(-1), InfInt(0), InfInt(1), InfInt(9), InfInt(10), parse("1000000000"),
        parse("999999999999999999"), parse("1000000000000000000"),
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        // Runs over all pairs, including each value with itself, so the six operators must agree
        // with one another.
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const InfInt& a = ascending[i];
            const InfInt& b = ascending[j];
            EXPECT_EQ(a < b, i < j) << a << " < " << b;
            EXPECT_EQ(a <= b, i <= j) << a << " <= " << b;
            EXPECT_EQ(a > b, i > j) << a << " > " << b;
            EXPECT_EQ(a >= b, i >= j) << a << " >= " << b;
            EXPECT_EQ(a == b, i == j) << a << " == " << b;
            EXPECT_EQ(a != b, i != j) << a << " != " << b;
        }
    }
}

TEST(InfInt, CopiesAndMovesAreIndependentValues) {
    // Values both inside the object and beyond it (more than eight limbs).
    for (const char* text : {"-123", "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"}) {
        const InfInt original = parse(text);
        InfInt copy = original;
        // Changes the copy only; if storage were shared, the original would print differently
        // below.
        copy -= InfInt::one;
        EXPECT_EQ(copy + InfInt::one, original);
        EXPECT_EQ(printed(original), text);

        InfInt assigned;
        assigned = original;
        EXPECT_EQ(assigned, original);
        InfInt moved = std::move(assigned);
        EXPECT_EQ(moved, original);
        InfInt moveAssigned = InfInt(5);
        moveAssigned = std::move(moved);
        EXPECT_EQ(moveAssigned, original);
        // Assigning a value to itself must not free or clear the storage it is about to read.
        moveAssigned = moveAssigned;
        EXPECT_EQ(moveAssigned, original);

        InfInt reused = original;
        // Parsing must replace the old value completely, with no upper limbs left over from the
        // longer one.
        reused.fromString("42");
        EXPECT_EQ(reused, InfInt(42));
    }
}

TEST(InfInt, ShortValuesInLongStorageCountAsShort) {
    // A value that once held many limbs keeps its storage when it shrinks.
    const std::string longText(100, '9');
    InfInt seven = parse(longText);
    // One value shrinks by parsing, the other by subtraction: a hundred nines less the same number
    // ending in 2 leaves 7.
    seven.fromString("7");
    InfInt alsoSeven = parse(longText);
    alsoSeven -= parse(longText.substr(0, 99) + "2");
    ASSERT_EQ(alsoSeven, InfInt(7));
    for (const InfInt* value : {&seven, &alsoSeven}) {
        // Each operation must go by the limbs in use, not by the storage kept; counting leftover
        // limbs would give wrong digits or a wrong length.
        EXPECT_EQ(printed(*value * 3), "21");
        EXPECT_EQ(printed(InfInt(6) * *value), "42");
        EXPECT_EQ(printed(*value * InfInt(6)), "42");
        EXPECT_EQ(printed(InfInt(50) / *value), "7");
        EXPECT_EQ(printed(*value / InfInt(2)), "3");
        EXPECT_EQ(printed(*value + InfInt(1)), "8");
        EXPECT_EQ(printed(*value - InfInt(8)), "-1");
        // Copying and moving must carry over the short value whatever storage its source holds.
        InfInt copy = *value;
        EXPECT_EQ(copy, InfInt(7));
        InfInt moved = std::move(copy);
        EXPECT_EQ(moved, InfInt(7));
    }
}

} // namespace
