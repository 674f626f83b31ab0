// The shipped animation settings of all 15 cats, read the way the room reads
// them: every animation they name is in that cat's timeline, every group
// can play something, the situation tables end with one that matches every
// situation, and nothing stands where the reader would take it for
// something else.

#include "ShippedLayouts.h"

#include "util/SimpleXmlParser.h"

#include <map>
#include <set>
#include <vector>

namespace {

using contenttest::catLayout;
using contenttest::ShippedLayouts;
using util::SimpleXmlParser;

std::string settingsFile(int catNo) {
    char name[48];
    std::snprintf(name, sizeof name, "setting/animation/cat%02d.xml", catNo);
    return name;
}

// A list as the room reads it: the first child of that name and every
// element after it, whatever its name.
std::vector<const tinyxml2::XMLElement*> listFrom(const tinyxml2::XMLElement* parent, const char* name) {
    std::vector<const tinyxml2::XMLElement*> items;
    if (parent == nullptr) return items;
    for (auto* e = parent->FirstChildElement(name); e != nullptr; e = e->NextSiblingElement()) items.push_back(e);
    return items;
}

struct Findings {
    std::set<std::string> names;  // every animation named
    std::vector<std::string> problems;
};

void checkGroups(const tinyxml2::XMLElement* holder, const std::string& where, Findings& out) {
    const auto* list = holder->FirstChildElement("AnimInfoList");
    if (list == nullptr) {
        out.problems.push_back(where + ": no AnimInfoList");
        return;
    }
    const auto groups = listFrom(list, "animInfo");
    if (groups.empty()) out.problems.push_back(where + ": no animInfo");
    int rates = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::string at = where + " group " + std::to_string(g + 1);
        if (std::string(groups[g]->Name()) != "animInfo") out.problems.push_back(at + " is <" + groups[g]->Name() + ">");
        rates += SimpleXmlParser::getInt(groups[g], "animInfoRate", 1);
        for (const char* field : {"inAnimName", "outAnimName"}) {
            const std::string name = SimpleXmlParser::getString(groups[g], field, "");
            if (!name.empty()) out.names.insert(name);
        }
        const auto anims = listFrom(groups[g], "anim");
        if (anims.empty()) out.problems.push_back(at + " has no anim");
        for (const auto* anim : anims) {
            // A group's own fields after its first anim would be read as anims.
            if (std::string(anim->Name()) != "anim") out.problems.push_back(at + ": <" + anim->Name() + "> after the anims");
            const std::string name = SimpleXmlParser::getString(anim, "name", "");
            if (name.empty()) out.problems.push_back(at + ": an anim without a name");
            else out.names.insert(name);
        }
    }
    // Rates are handed out from 100 down: more than 100 leaves groups that
    // can never be drawn, less leaves draws that match none.
    if (where != "start" && rates != 100) out.problems.push_back(where + ": group rates add up to " + std::to_string(rates));
}

Findings readSettings(int catNo) {
    Findings out;
    SimpleXmlParser parser;
    parser.loadXml(settingsFile(catNo));
    const auto* root = parser.getDocument().RootElement();
    if (root == nullptr) {
        out.problems.push_back("no root element");
        return out;
    }
    const auto* start = root->FirstChildElement("start");
    if (start == nullptr) {
        out.problems.push_back("no start list");
    } else {
        checkGroups(start, "start", out);
        // One group per status: normal, second status, away.
        EXPECT_EQ(listFrom(start->FirstChildElement("AnimInfoList"), "animInfo").size(), 3u) << settingsFile(catNo);
    }
    const auto tables = listFrom(root, "table");
    if (tables.empty()) out.problems.push_back("no table");
    for (size_t t = 0; t < tables.size(); ++t) {
        const std::string where = "table " + std::to_string(t + 1);
        if (std::string(tables[t]->Name()) != "table") out.problems.push_back(where + " is <" + tables[t]->Name() + ">");
        checkGroups(tables[t], where, out);
    }
    if (!tables.empty()) {
        const auto* last = tables.back();
        for (const char* bound : {"hairballsMin", "hairballsMax", "lastTapTimeMin", "lastTapTimeMax"}) {
            if (SimpleXmlParser::getInt(last, bound, -1) != -1) {
                out.problems.push_back(std::string("the last table is no catch-all: ") + bound + " is set");
            }
        }
    }
    return out;
}

TEST_F(ShippedLayouts, EveryCatsSettingsAreSoundAndNameOnlyItsOwnAnimations) {
    for (int cat = 1; cat <= 15; ++cat) {
        const Findings found = readSettings(cat);
        for (const auto& problem : found.problems) ADD_FAILURE() << settingsFile(cat) << ": " << problem;
        auto timeline = engine::LayoutReader::createTimeline(catLayout(cat));
        ASSERT_TRUE(timeline) << catLayout(cat);
        EXPECT_GE(found.names.size(), 8u) << settingsFile(cat) << ": a cat needs some variety";
        for (const auto& name : found.names) {
            EXPECT_TRUE(timeline->hasAnimation(name)) << settingsFile(cat) << " names " << name << ", which "
                                                      << catLayout(cat) << " lacks";
        }
    }
}

TEST_F(ShippedLayouts, NoTwoCatsBehaveAlike) {
    std::map<std::string, int> seen;
    for (int cat = 1; cat <= 15; ++cat) {
        const auto text = engine::FileUtils::instance().getStringFromFile(settingsFile(cat));
        ASSERT_TRUE(text) << settingsFile(cat);
        const auto body = text->find("<catAnimation>");
        ASSERT_NE(body, std::string::npos) << settingsFile(cat);
        const auto [it, fresh] = seen.emplace(text->substr(body), cat);
        EXPECT_TRUE(fresh) << settingsFile(cat) << " is the same as cat " << it->second << "'s";
    }
}

} // namespace
