/*
 * Reads the story file of the current language into plain records. Nothing is cached: each call of
 * readStoryParameters parses the file again.
 */
#include "ui/StoryParameters.h"

#include "common/Common.h"
#include "model/GameData.h"
#include "util/SimpleXmlParser.h"

std::string getStoryParameterPath() { return "setting/" + Common::getLanguageStr() + "/story_param.xml"; }

std::vector<StoryRecord> readStoryParameters() {
    util::SimpleXmlParser parser;
    parser.loadXml(getStoryParameterPath());
    std::vector<StoryRecord> records;
    const tinyxml2::XMLElement* root = parser.getDocument().FirstChildElement();
    if (root == nullptr) return records;
    for (auto* filter = root->FirstChildElement("filter"); filter != nullptr;
         filter = filter->NextSiblingElement("filter")) {
        using util::SimpleXmlParser;
        // The values are listed in the order of StoryRecord's fields, so the two must change
        // together. Records are taken as they come, duplicates and unknown indices included;
        // callers sort them out, with isStoryIndex or by comparing the index.
        records.push_back({SimpleXmlParser::getInt(filter, "index", 0), SimpleXmlParser::getString(filter, "name", ""),
                           SimpleXmlParser::getString(filter, "explanation", ""),
                           SimpleXmlParser::getString(filter, "iconFileName", ""),
                           SimpleXmlParser::getString(filter, "miniIconFileName", "")});
    }
    return records;
}

bool isStoryIndex(int index) { return index >= 0 && index < GameData::kStoryNum; }
