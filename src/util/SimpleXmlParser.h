#pragma once
// Reader of the game's parameter files (cats, goods, stories, how-to pages,
// tutorial steps, cat animations). They all look alike:
//
//   <anyRoot>
//     <filter> <field>value</field> ... </filter>   one record, repeated
//   </anyRoot>
//
// A screen keeps a parser as a local while it sets itself up, walks from
// getDocument() to the root and its records, and reads each field by name
// with a default, so a field may be left out of the file.

#include <tinyxml2.h>

#include <string>
#include <string_view>

namespace util {

class SimpleXmlParser : public tinyxml2::XMLDocument {
public:
    // Entities decoded and whitespace kept, so a field's text reaches the
    // reader exactly as written.
    SimpleXmlParser();

    // Parses the file found in the resource search paths. A missing file
    // leaves the document empty; a parse error stays in the document.
    void loadXml(std::string_view path);

    const tinyxml2::XMLDocument& getDocument() const { return *this; }

    // The text of parent's first child element called name, or the default
    // when there is no such element or it is empty.
    static int getInt(const tinyxml2::XMLElement* parent, const char* name, int defaultValue);
    static float getFloat(const tinyxml2::XMLElement* parent, const char* name, float defaultValue);
    static std::string getString(const tinyxml2::XMLElement* parent, const char* name,
                                 const std::string& defaultValue);
};

} // namespace util
