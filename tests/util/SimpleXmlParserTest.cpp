/*
 * Checks the XML reader for parameter files: records are walked as sibling elements and each field
 * is read by a static getter that takes a default. The fixture writes the text to a temporary
 * file, parses it through the search path and hands out the first record. The tests then settle
 * when a default applies, how text turns into numbers and what a bad file does.
 */
#include "util/SimpleXmlParser.h"

#include "engine/base/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace {

using util::SimpleXmlParser;

// A parameter file in a temporary search path, parsed.
class ParameterFile : public ::testing::Test {
protected:
    void load(const std::string& xml) {
        std::filesystem::create_directories(dir_.path() / "setting");
        // The unnamed stream closes at the end of this statement, so the text is on disk before it
        // is parsed.
        std::ofstream(dir_.file("setting/param.xml"), std::ios::binary) << xml;
        engine::FileUtils::instance().setSearchPaths({dir_.path().string()});
        parser_.loadXml("setting/param.xml");
        // The path can go at once, since the parsed document stays in the parser.
        engine::FileUtils::instance().setSearchPaths({});
    }
    // Gives null when there is no root or no record, so the loop over records simply does not run.
    const tinyxml2::XMLElement* firstRecord() const {
        const auto* root = parser_.getDocument().FirstChildElement();
        return root ? root->FirstChildElement("filter") : nullptr;
    }

    testsupport::TempDir dir_;
    SimpleXmlParser parser_;
};

TEST_F(ParameterFile, ReadsRecordsInFileOrderWithDefaultsForMissingAndEmptyFields) {
    load(R"(<?xml version="1.0" encoding="UTF-8"?>
<catParam>
  <filter><id>1</id><name>Mike</name><rate>0.25</rate></filter>
  <filter><id>2</id><name/><rate></rate></filter>
  <filter><other>9</other></filter>
</catParam>)");
    std::vector<std::tuple<int, std::string, float>> records;
    for (const auto* f = firstRecord(); f; f = f->NextSiblingElement("filter")) {
        records.emplace_back(SimpleXmlParser::getInt(f, "id", -1), SimpleXmlParser::getString(f, "name", "none"),
                             SimpleXmlParser::getFloat(f, "rate", 7.5f));
    }
    using R = std::tuple<int, std::string, float>;
    // The second record has its name and rate but both are empty, so they read as missing; the
    // third has none of the three fields.
    EXPECT_EQ(records, (std::vector<R>{R{1, "Mike", 0.25f}, R{2, "none", 7.5f}, R{-1, "none", 7.5f}}));
}

TEST_F(ParameterFile, KeepsBlanksAndLineBreaksAndDecodesEntities) {
    load("<root><filter><text>\n  Tom &amp; &#x41;nna &lt;3\n</text><blank>  </blank></filter></root>");
    EXPECT_EQ(SimpleXmlParser::getString(firstRecord(), "text", ""), "\n  Tom & Anna <3\n");
    // A field of blanks only has no text node: it reads as empty.
    EXPECT_EQ(SimpleXmlParser::getString(firstRecord(), "blank", "default"), "default");
}

TEST_F(ParameterFile, ConvertsNumbersTheWayTheCLibraryDoes) {
    load(R"(<root><filter>
<a>  -42xyz</a><b>abc</b><c>+7</c>
<f>3.14159265358979</f><g>2.5e2</g><h>x1.5</h><i>-0.123456789</i>
</filter></root>)");
    const auto* f = firstRecord();
    // Leading blanks are skipped and reading stops at the x.
    EXPECT_EQ(SimpleXmlParser::getInt(f, "a", 1), -42);
    // Text that is no number gives 0, not the default of 1: that is kept for a missing or empty
    // field.
    EXPECT_EQ(SimpleXmlParser::getInt(f, "b", 1), 0);
    EXPECT_EQ(SimpleXmlParser::getInt(f, "c", 1), 7);
    // Only seven places behind the decimal point count.
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "f", 0), static_cast<float>(3.1415926));
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "g", 0), 250.0f);
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "h", 1), 0.0f);
    // The places past the seventh are cut off, not rounded: 0.123456789 becomes 0.1234567 and not
    // 0.1234568.
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "i", 0), static_cast<float>(-0.1234567));
}

TEST_F(ParameterFile, NumbersPastTheirTypesRangeStopAtItsBound) {
    load(R"(<root><filter>
<a>99999999999999</a><b>-99999999999999</b><f>1e308</f><g>-1e308</g><h>nan</h>
</filter></root>)");
    const auto* f = firstRecord();
    EXPECT_EQ(SimpleXmlParser::getInt(f, "a", 1), std::numeric_limits<int>::max());
    EXPECT_EQ(SimpleXmlParser::getInt(f, "b", 1), std::numeric_limits<int>::min());
    // 1e308 fits a double but not a float; it stops at the largest float instead of turning into
    // infinity.
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "f", 0), std::numeric_limits<float>::max());
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "g", 0), -std::numeric_limits<float>::max());
    EXPECT_EQ(SimpleXmlParser::getFloat(f, "h", 2), 2.0f) << "not a number: the default";
}

TEST_F(ParameterFile, MissingOrMalformedFileGivesNoRecordsAndNoCrash) {
    parser_.loadXml("setting/absent.xml");
    EXPECT_EQ(parser_.getDocument().FirstChildElement(), nullptr);
    // The getters accept a null element and answer with the default, so a caller may pass on a
    // failed lookup.
    EXPECT_EQ(SimpleXmlParser::getInt(nullptr, "id", 5), 5);

    load("<root><filter><id>3</id></filter>");  // unclosed root
    EXPECT_TRUE(parser_.Error());
}

} // namespace
