#pragma once
// Reads the text of a sound recipe. On the first error prints
// "name:line: what is wrong" to standard error and gives nothing.

#include "Recipe.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecipeParser {
public:
    // Reads the recipe at path; "include FILE" lines name files beside it.
    std::optional<Recipe> parseFile(const std::string& path);
    // Every file read by the last parse, the recipe first.
    const std::vector<std::string>& filesRead() const { return filesRead_; }

private:
    using Words = std::vector<std::string>;

    bool readFile(const std::string& path);
    bool line(const Words& w);
    bool include(const Words& w);
    bool setting(const Words& w);
    bool instrument(const Words& w);
    bool instrumentOption(Instrument& inst, const std::string& key, const std::string& value);
    bool note(const Words& w, std::vector<Note>& into);
    bool play(const Words& w, std::vector<Note>& into);

    bool number(const std::string& word, double& out);
    bool time(const std::string& word, double& out); // beats when a tempo is set
    bool pitch(const std::string& word, double& hz);
    bool contour(const std::string& word, bool pitches, Contour& out);
    bool fail(const std::string& message);

    Recipe recipe_;
    double secondsPerUnit_ = 1.0;
    std::map<std::string, std::vector<Note>, std::less<>> patterns_;
    std::string openPattern_;
    std::string source_;
    int lineNumber_ = 0;
    int includeDepth_ = 0;
    std::vector<std::string> filesRead_;
};
