// The portable save file: what is written reads back byte for byte, and
// every way a file can be wrong is refused with a reason a player can act on.

#include "SaveTest.h"

#include "model/SaveExport.h"
#include "model/SavedGame.h"

#include "engine/base/Base64.h"

namespace {

class SaveExportTest : public savetest::SaveTest {
protected:
    // Resets the shared game data each time; buffers returned by earlier calls are already built
    // and keep their bytes. The balance goes in without a range check, so a caller can build a
    // save holding "-5" or 300,000 digits.
    SavedGame newGame(const std::string& balance = "123456789012345678") {
        resetGameData();
        getGameData().currentHoldProduction.fromString(balance);
        return SavedGame{buildSaveDataV1(getGameData()), buildSaveDataV2(getGameData())};
    }
};

// Flips bit 2 of one character, so 'A' (0x41) becomes 'E' (0x45) and the length stays the same.
// The position must lie inside the text.
std::string withFlippedBit(std::string text, std::size_t at) {
    text[at] = static_cast<char>(text[at] ^ 0x04);
    return text;
}

} // namespace

TEST_F(SaveExportTest, WritesAndReadsBackBothBuffers) {
    const SavedGame game = newGame();
    std::string error;
    const auto read = readSaveExport(writeSaveExport(game), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->v1, game.v1);
    EXPECT_EQ(read->v2, game.v2);
    EXPECT_EQ(summarizeSavedGame(*read).balance, "123456789012345678");
    EXPECT_EQ(summarizeSavedGame(*read).unlockedCats, 1);
}

TEST_F(SaveExportTest, AGameWithoutItsSecondBufferStillTravels) {
    SavedGame game = newGame();
    game.v2.reset();
    std::string error;
    const auto read = readSaveExport(writeSaveExport(game), error);
    ASSERT_TRUE(read) << error;
    // The absent buffer must come back as no buffer, not as one of zero bytes.
    EXPECT_FALSE(read->v2);
}

TEST_F(SaveExportTest, RefusesWhatIsNotAWholeSoundExport) {
    const std::string good = writeSaveExport(newGame());
    // The tag and its tab take five characters, so v1Line + 6 is the second character after the
    // tab.
    const auto v1Line = good.find("VASD\t");
    SavedGame unverifiable = newGame();
    unverifiable.v1->resize(3); // checksummed as it is, but no save
    // The reason is a fragment the error must contain. A good export has two buffer lines, so
    // ending it with a count of 3 is a mismatch; the case with a buffer twice really has three
    // lines, which leaves the repeated tag as its only fault. The PNG text passes its length, 10,
    // because a plain C string would end at the first zero byte.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a Velune save export"},
        {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a Velune save export"},
        {"a settings store", "velune-settings 1\nend\t0\n", "not a Velune save export"},
        {"a future format", "velune-save-export 2\nend\t0\n", "made by a newer version of the game (export format 2"},
        {"truncated", good.substr(0, good.size() / 2), "the file is damaged"},
        {"without its last line", good.substr(0, good.rfind("end")), "cut short"},
        {"a flipped bit in the checksum", withFlippedBit(good, v1Line + 6), "VASD "},
        {"a flipped bit in the data", withFlippedBit(good, v1Line + 40), "VASD does not match its checksum"},
        {"a line count that does not match", good.substr(0, good.rfind("end")) + "end\t3\n", "cut short"},
        {"a buffer that does not load", writeSaveExport(unverifiable), "holds no game this version can load (VASD: shorter than 4 bytes"},
        {"no game at all", "velune-save-export 1\nend\t0\n", "holds no game this version can load (VASD: missing"},
        {"a balance of 300,000 digits", writeSaveExport(newGame(std::string(300000, '9'))),
         "damaged: its currentHoldProduction is not an amount the game can hold"},
        {"a balance below zero", writeSaveExport(newGame("-5")), "its currentHoldProduction is not an amount"},
        {"a buffer twice", good.substr(0, good.rfind("end")) + good.substr(v1Line, good.find('\n', v1Line) - v1Line + 1) + "end\t3\n",
         "VASD appears twice"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by the previous one cannot satisfy the checks.
        std::string error;
        EXPECT_FALSE(readSaveExport(c.text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SaveExportChecksum, IsTheCrc32OfZipAndPng) {
    const std::string text = "123456789";
    // The standard check value for these nine digits. Another polynomial, bit order or final
    // inversion gives a different number, and exports written earlier would stop matching their
    // checksums.
    EXPECT_EQ(crc32Of(SaveBytes(text.begin(), text.end())), 0xCBF43926u);
    EXPECT_EQ(crc32Of({}), 0u);
}
