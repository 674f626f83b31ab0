// Reading a cat's animation file into its start list and tables.
#include "room/CatAnimation.h"

#include "engine/base/Log.h"
#include "util/SimpleXmlParser.h"

#include <algorithm>
#include <cstdio>

namespace {

using tinyxml2::XMLElement;
using util::SimpleXmlParser;

constexpr int kRateTop = 100;

// Hands out the numbers kRateTop downwards: the next `rate` of them, but
// not below 1, form [low, top]; `top` moves below them. A rate of 0 or less
// takes nothing, whatever is left; one above 100 takes what is left.
void takeRange(int& top, int rate, int& low, int& high) {
    rate = std::clamp(rate, 0, kRateTop);
    low = std::clamp(top - rate + 1, 1, top + 1);
    high = top;
    top = low - 1;
}

// The elements of a list: the first one named `name`, then every following sibling.
template <typename Visit>
void forEachListed(const XMLElement* parent, const char* name, Visit visit) {
    if (parent == nullptr) return;
    for (const XMLElement* e = parent->FirstChildElement(name); e != nullptr; e = e->NextSiblingElement()) {
        visit(*e);
    }
}

CatAnimation::AnimInfo readGroup(const XMLElement& element, int& top) {
    CatAnimation::AnimInfo group;
    takeRange(top, SimpleXmlParser::getInt(&element, "animInfoRate", 1), group.rangeLow, group.rangeHigh);
    group.loopContinueRate = std::clamp(SimpleXmlParser::getInt(&element, "loopContinueRate", 0), 0, 100);
    group.inAnimName = SimpleXmlParser::getString(&element, "inAnimName", "");
    group.outAnimName = SimpleXmlParser::getString(&element, "outAnimName", "");
    int animTop = kRateTop;
    forEachListed(&element, "anim", [&](const XMLElement& animElement) {
        CatAnimation::Anim anim;
        takeRange(animTop, SimpleXmlParser::getInt(&animElement, "rate", 0), anim.rangeLow, anim.rangeHigh);
        anim.emotionRate = std::clamp(SimpleXmlParser::getInt(&animElement, "emotionRate", 100), 0, 100);
        anim.name = SimpleXmlParser::getString(&animElement, "name", "");
        group.anims.push_back(std::move(anim));
    });
    return group;
}

} // namespace

std::string CatAnimation::parameterFileName(int catNo) {
    char name[64];
    std::snprintf(name, sizeof name, "setting/animation/cat%02d.xml", catNo);
    return name;
}

void CatAnimation::parseAnimInfoList(std::vector<AnimInfo>& list, const XMLElement* animInfoList) {
    int top = kRateTop;
    forEachListed(animInfoList, "animInfo", [&](const XMLElement& e) { list.push_back(readGroup(e, top)); });
}

bool CatAnimation::loadParameters(const std::string& fileName) {
    startList_.clear();
    tables_.clear();
    // Nothing chosen from the old lists may survive them.
    startIndex_ = -1;
    currentTable_ = nullptr;
    currentInfo_ = nullptr;
    currentName_.clear();
    pause();

    SimpleXmlParser parser;
    parser.loadXml(fileName);
    const XMLElement* root = parser.getDocument().FirstChildElement();
    if (root == nullptr) {
        engine::logError("CatAnimation: " + fileName + " is missing or has no root element");
        return false;
    }
    if (const XMLElement* start = root->FirstChildElement("start")) {
        parseAnimInfoList(startList_, start->FirstChildElement("AnimInfoList"));
    }
    forEachListed(root, "table", [&](const XMLElement& e) {
        Table table;
        table.hairballsMin = SimpleXmlParser::getInt(&e, "hairballsMin", -1);
        table.hairballsMax = SimpleXmlParser::getInt(&e, "hairballsMax", -1);
        table.lastTapTimeMin = SimpleXmlParser::getInt(&e, "lastTapTimeMin", -1);
        table.lastTapTimeMax = SimpleXmlParser::getInt(&e, "lastTapTimeMax", -1);
        parseAnimInfoList(table.groups, e.FirstChildElement("AnimInfoList"));
        tables_.push_back(std::move(table));
    });
    return true;
}
