#pragma once
// The diary's stories, "setting/<lang>/story_param.xml": one filter record
// per page, in the order the diary shows them.

#include <string>
#include <vector>

struct StoryRecord {
    int index = 0;  // the story record of the game data it belongs to
    std::string name;
    std::string explanation;  // the page text, as written in the file
    std::string iconFileName;
    std::string miniIconFileName;
};

std::string getStoryParameterPath();

// Every record of the current language's file, in file order; none when the
// file is missing or has no root.
std::vector<StoryRecord> readStoryParameters();

// Whether the index names one of the game's story records. Records that do
// not are shown nowhere and never looked up.
bool isStoryIndex(int index);
