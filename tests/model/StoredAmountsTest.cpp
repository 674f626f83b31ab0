// Amounts read from a save are held to the game's own bounds, and a text far
// beyond them is never read whole.

#include "model/GameData.h"
#include "model/StoredAmounts.h"

#include "support/Amounts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps each stored text in a FlatBuffers string, reads it with readStoredAmount and compares both
// the amount and the in-range flag. The cap is eighteen nines, so 1000000000000000000, one above
// it, reads as the cap and is flagged; negative or malformed text reads as zero and is flagged.
TEST(StoredAmounts, AreReadWithinZeroAndTheCap) {
    const std::string cap = "999999999999999999";
    const struct {
        std::string stored;
        std::string read;
        bool inRange;
    } cases[] = {
        {"0", "0", true},
        {"", "0", true},
        {"-0", "0", true},
        {"1234567890", "1234567890", true},
        {std::string(5000, '0') + "42", "42", true},
        {cap, cap, true},
        {"1000000000000000000", cap, false},
        {std::string(300000, '9'), cap, false},
        {"-5", "0", false},
        {"-" + std::string(300000, '9'), "0", false},
        {"12ab", "0", false},
        {"-", "0", false},
        {"+7", "0", false},
    };
    for (const auto& c : cases) {
        // Only the first 24 characters go into the trace, as some cases run to 300000 digits.
        SCOPED_TRACE(c.stored.substr(0, 24));
        flatbuffers::FlatBufferBuilder builder;
        builder.Finish(builder.CreateString(c.stored));
        const auto* text = flatbuffers::GetRoot<flatbuffers::String>(builder.GetBufferPointer());
        // Starts as the opposite of the expected flag, so a read that leaves it unset fails.
        bool inRange = !c.inRange;
        EXPECT_EQ(readStoredAmount(text, inRange), testsupport::amount(c.read));
        EXPECT_EQ(inRange, c.inRange);
    }
    bool inRange = false;
    EXPECT_EQ(readStoredAmount(nullptr, inRange), 0) << "an absent amount is zero";
    EXPECT_TRUE(inRange);
}

} // namespace
