#pragma once
// Layout files by content name ("cs/common/cat05.csb"): the node tree and
// the timeline. A file is read and checked once and kept; every call builds
// fresh nodes from it. On any error the call logs one line naming the file,
// the line and the node, and gives nothing.

#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutDocument.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What building a layout would read: its own file and those it includes,
// the picture files and the atlases its nodes name.
struct LayoutContent {
    std::vector<std::string> layouts;
    std::vector<std::string> images;
    std::vector<std::string> atlases;
};

class LayoutReader {
public:
    static RefPtr<Node> createNode(const std::string& fileName);
    // Null when the file has no timeline (logged) or is bad.
    static RefPtr<ActionTimeline> createTimeline(const std::string& fileName);

    // Reads (and keeps) the file and what it includes; the pictures are
    // only named, not loaded. Files that do not read are left out (logged).
    static LayoutContent contentOf(const std::string& fileName);

    // Forgets the files read (after content changed on disk).
    static void purgeCache();

private:
    static std::shared_ptr<const LayoutDocument> document(const std::string& fileName);
    static RefPtr<Node> build(const std::string& fileName, std::vector<std::string>& loading);
};

} // namespace engine
