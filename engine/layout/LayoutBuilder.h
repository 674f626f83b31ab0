#pragma once
// Builds nodes from a parsed layout. Every problem (unknown property, bad
// value, missing picture or nested file) is logged as "file:line: node
// "name": ..." and the whole build gives nothing.

#include "engine/core/Node.h"
#include "engine/layout/LayoutDocument.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NodeProperties;

class LayoutBuilder {
public:
    // Loads a nested layout file (the reader's cache).
    using IncludeLoader = std::function<RefPtr<Node>(const std::string& file, std::vector<std::string>& loading)>;

    LayoutBuilder(const LayoutDocument& document, IncludeLoader includes, std::vector<std::string>& loading)
        : document_(document), includes_(std::move(includes)), loading_(loading) {}

    RefPtr<Node> build() { return buildNode(document_.root); }

private:
    RefPtr<Node> buildNode(const LayoutNodeDesc& desc);
    RefPtr<Node> createOfKind(const LayoutNodeDesc& desc, NodeProperties& props);
    bool addChildren(const LayoutNodeDesc& desc, Node& node);

    const LayoutDocument& document_;
    IncludeLoader includes_;
    std::vector<std::string>& loading_;
};

} // namespace engine
