/*
 * Builds the XML property list of a texture atlas as one string, without touching any file. One
 * dictionary holds an entry for each frame in the order given, and a second holds the texture's
 * size and file name. Coordinates are written as brace-delimited text, and names are escaped on
 * the way in.
 */
#include "AtlasWriter.h"

#include <sstream>

namespace {

// Works one character at a time, so the "&" of an inserted entity is not escaped again: "a&b"
// becomes "a&amp;b".
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string size(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }
// A position has the same shape as a size, so rect(2, 4, 30, 40) gives "{{2,4},{30,40}}".
std::string rect(int x, int y, int w, int h) { return "{" + size(x, y) + "," + size(w, h) + "}"; }

} // namespace

std::string atlasPropertyList(const std::vector<AtlasFrame>& frames, PackedSize texture, const std::string& textureName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    // Frames are stored untrimmed and unrotated, so the offset is zero and the source rectangle
    // covers the whole frame.
    for (const auto& f : frames) {
        const PackRect& r = f.rect;
        out << "        <key>" << escaped(f.name) << "</key>\n        <dict>\n"
            << "            <key>frame</key><string>" << rect(r.x, r.y, r.w, r.h) << "</string>\n"
            << "            <key>offset</key><string>{0,0}</string>\n"
            << "            <key>rotated</key><false/>\n"
            << "            <key>sourceColorRect</key><string>" << rect(0, 0, r.w, r.h) << "</string>\n"
            << "            <key>sourceSize</key><string>" << size(r.w, r.h) << "</string>\n"
            << "        </dict>\n";
    }
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key><integer>2</integer>\n"
        << "        <key>size</key><string>" << size(texture.w, texture.h) << "</string>\n"
        << "        <key>textureFileName</key><string>" << escaped(textureName) << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    return out.str();
}
