// Japanese and Chinese texts wrap between any two characters, so a
// paragraph can end in a line of one word ("よ。", "了。") under a full one.
// Every wrapped paragraph of the shipped long texts (stories, how-to pages,
// tutorial pages), laid out in the box and font its layout gives it, ends in
// a line of more than two characters besides punctuation.

#include "ShippedLayouts.h"

#include "engine/layout/LayoutReader.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "util/SimpleXmlParser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using contenttest::ShippedLayouts;

constexpr int kFewestLastCharacters = 3;

bool isPunctuation(char32_t c) {
    return std::u32string_view(U"、。，．！？：；）」』】〕〉》”’…‥ー「『（“‘・,.!?:;()\"' ").find(c) != std::u32string_view::npos;
}

// Where a text is shown: the layout and the name of its text widget.
struct Box {
    std::string layout;
    std::string text;
};

engine::TextStyle styleOf(const std::string& layout, const std::string& name, float& width) {
    auto root = engine::LayoutReader::createNode(layout);
    auto* text = root ? dynamic_cast<engine::Text*>(root->find("//" + name)) : nullptr;
    EXPECT_NE(text, nullptr) << layout << " " << name;
    engine::TextStyle style;
    if (text == nullptr) return style;
    const engine::Label* label = text->getVirtualRenderer();
    style.fontName = label->getFontName();
    style.fontSize = label->getFontSize();
    style.letterSpacing = label->getAdditionalKerning();
    width = text->getTextAreaSize().width;
    return style;
}

// The paragraphs whose last line is a lone word, each with that line.
std::vector<std::string> loneEndings(const engine::TextStyle& style, float width, const std::string& text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        const auto laidOut = engine::TextRenderer::layOut(style, paragraph, width);
        if (laidOut && laidOut->lines.size() > 1) {
            int counted = 0;
            for (const auto& glyph : laidOut->lines.back().glyphs) counted += isPunctuation(glyph.codePoint) ? 0 : 1;
            if (counted < kFewestLastCharacters) {
                found.push_back(std::to_string(counted) + " character(s) on the last line of: " + paragraph);
            }
        }
        start = end + 1;
    }
    return found;
}

// Each record's fields of a parameter file.
std::vector<std::string> fieldsOf(const std::string& file, const std::vector<std::string>& names) {
    util::SimpleXmlParser parser;
    parser.loadXml(file);
    std::vector<std::string> texts;
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    for (const auto* record = root ? root->FirstChildElement("filter") : nullptr; record;
         record = record->NextSiblingElement("filter")) {
        for (const std::string& name : names) texts.push_back(util::SimpleXmlParser::getString(record, name.c_str(), ""));
    }
    return texts;
}

TEST_F(ShippedLayouts, NoJapaneseOrChineseParagraphEndsInALoneWord) {
    struct Source {
        std::string param;
        std::vector<std::string> fields;
        Box box;
    };
    for (const std::string language : {"ja", "zh-Hans"}) {
        const std::string cs = "cs/" + language + "/";
        const std::string setting = "setting/" + language + "/";
        const Source sources[] = {
            {setting + "story_param.xml", {"explanation"}, {cs + "story_item_node.csb", "text"}},
            {setting + "howto_param.xml", {"msg1", "msg2"}, {cs + "howto_item_node.csb", "text_1"}},
            {setting + "tutorial_param.xml", {"msg"}, {cs + "simple_tutorial_layer.csb", "text"}},
        };
        for (const Source& source : sources) {
            float width = 0;
            const engine::TextStyle style = styleOf(source.box.layout, source.box.text, width);
            ASSERT_GT(width, 0) << source.box.layout;
            for (const std::string& text : fieldsOf(source.param, source.fields)) {
                for (const std::string& lone : loneEndings(style, width, text)) ADD_FAILURE() << source.param << ": " << lone;
            }
        }
    }
}

} // namespace
