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

namespace engine {

class LayoutReader {
public:
    static RefPtr<Node> createNode(const std::string& fileName);
    // Null when the file has no timeline (logged) or is bad.
    static RefPtr<ActionTimeline> createTimeline(const std::string& fileName);

    // Forgets the files read (after content changed on disk).
    static void purgeCache();

private:
    static std::shared_ptr<const LayoutDocument> document(const std::string& fileName);
    static RefPtr<Node> build(const std::string& fileName, std::vector<std::string>& loading);
};

} // namespace engine
