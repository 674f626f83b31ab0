// The records of the cat and goods menus' parameter files, read the same way
// by both: the first 15 records from the first "filter" on, whatever the
// later ones are called; a record whose index is no entry's, or a file with
// too few records, refuses the menu with one line naming file and record.

#include "MenuTestSupport.h"

#include "ui/CatMenuLayer.h"
#include "ui/GoodsMenuLayer.h"

#include "support/LogCapture.h"

#include <functional>
#include <vector>

namespace menutest {
namespace {

struct Menu {
    const char* file;
    std::function<bool()> create;
};

const Menu kCats{"cat_param.xml", [] { return CatMenuLayer::create() != nullptr; }};
const Menu kGoods{"goods_param.xml", [] { return GoodsMenuLayer::create() != nullptr; }};

std::vector<int> inOrder(int count) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) indices.push_back(i);
    return indices;
}

// A file of records with these indices; the first is a "filter", the others
// are called `laterName`. Every icon is a picture that exists.
std::string param(const std::vector<int>& indices, const std::string& laterName = "filter") {
    const std::string icon = roomPicture(1);
    const std::string icons = "<iconFileName>" + icon + "</iconFileName><iconFileName2>" + icon +
                              "</iconFileName2><iconFileName3>" + icon + "</iconFileName3>";
    std::string xml = "<menu><dict/>";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::string name = i == 0 ? "filter" : laterName;
        xml += "<" + name + "><index>" + std::to_string(indices[i]) + "</index>" + icons + "</" + name + ">";
    }
    return xml + "</menu>";
}

class MenuParamFileTest : public MenuTest {};

TEST_F(MenuParamFileTest, BothMenusReadTheirRecordsAlike) {
    std::vector<int> fifteenThenAStray = inOrder(15);
    fifteenThenAStray.push_back(99);
    std::vector<int> cat3OutOfRange = inOrder(15);
    cat3OutOfRange[3] = 15;
    std::vector<int> firstNegative = inOrder(15);
    firstNegative[0] = -1;

    struct Case {
        const char* what;
        const Menu& menu;
        std::string text;
        const char* error;  // null: the menu is built
    };
    const Case cases[] = {
        {"later records under any name", kCats, param(inOrder(15), "cat"), nullptr},
        {"later records under any name", kGoods, param(inOrder(15), "item"), nullptr},
        {"what follows the 15th is not read", kGoods, param(fifteenThenAStray), nullptr},
        {"an index past the last entry", kCats, param(cat3OutOfRange),
         "setting/en/cat_param.xml: record 3 has index 15, outside the cats"},
        {"a negative index", kGoods, param(firstNegative),
         "setting/en/goods_param.xml: record 0 has index -1, outside the goods"},
        {"one record short", kGoods, param(inOrder(14)), "setting/en/goods_param.xml: 14 goods records, 15 needed"},
        {"no records at all", kCats, "<cats><dict/></cats>", "setting/en/cat_param.xml: 0 cat records, 15 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu.file) + ", " + c.what);
        writeParam(c.menu.file, c.text);
        testsupport::LogCapture log;
        EXPECT_EQ(c.menu.create(), c.error == nullptr);
        if (c.error) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_TRUE(log.contains(c.error)) << log.lines[0];
        } else {
            EXPECT_TRUE(log.lines.empty()) << log.lines[0];
        }
    }
}

} // namespace
} // namespace menutest
