/*
 * Turns layout file names into node trees, timelines and content lists, parsing a file on first
 * use and answering later calls from one shared map. createNode, createTimeline and contentOf
 * reach the parsed document through document(). createNode starts with an empty list of files
 * being built, and build hands itself to LayoutBuilder as the means to build further files.
 * contentOf walks the parsed descriptions and makes no nodes.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutParser.h"

#include <algorithm>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const LayoutDocument>>& cache() {
    static std::map<std::string, std::shared_ptr<const LayoutDocument>> documents;
    return documents;
}
} // namespace

// An entry is stored after reading and parsing succeed, so a failure leaves nothing behind and the
// next call tries the file again.
std::shared_ptr<const LayoutDocument> LayoutReader::document(const std::string& fileName) {
    auto& documents = cache();
    if (auto it = documents.find(fileName); it != documents.end()) return it->second;
    if (!FileUtils::instance().isFileExist(fileName)) {
        logError("layout not found: " + fileName);
        return nullptr;
    }
    auto text = FileUtils::instance().getStringFromFile(fileName);
    if (!text) return nullptr;
    auto parsed = parseLayout(*text, fileName);
    if (!parsed) return nullptr;
    auto doc = std::make_shared<const LayoutDocument>(std::move(*parsed));
    documents.emplace(fileName, doc);
    return doc;
}

RefPtr<Node> LayoutReader::build(const std::string& fileName, std::vector<std::string>& loading) {
    // Holding the shared pointer keeps the document alive during the build, even if purgeCache()
    // empties the map meanwhile.
    auto doc = document(fileName);
    if (!doc) return {};
    // The name stays on the list while the builder runs and comes off afterwards, so a finished
    // file does not count as still being built.
    loading.push_back(fileName);
    RefPtr<Node> root = LayoutBuilder(*doc, &LayoutReader::build, loading).build();
    loading.pop_back();
    return root;
}

RefPtr<Node> LayoutReader::createNode(const std::string& fileName) {
    std::vector<std::string> loading;
    return build(fileName, loading);
}

RefPtr<ActionTimeline> LayoutReader::createTimeline(const std::string& fileName) {
    auto doc = document(fileName);
    if (!doc) return {};
    if (!doc->timeline) {
        logError(fileName + ": the layout has no timeline");
        return {};
    }
    return ActionTimeline::create(*doc->timeline, fileName);
}

namespace {

void addOnce(std::vector<std::string>& list, const std::string& item) {
    if (!item.empty() && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The keys of the builder's node kinds that name picture files.
void collect(const LayoutNodeDesc& node, LayoutContent& content, std::vector<std::string>& includes) {
    for (const LayoutProperty& p : node.properties) {
        if (p.key == "image" || p.key == "normal" || p.key == "pressed" || p.key == "disabled") {
            addOnce(content.images, p.value);
        } else if (p.key == "atlas") {
            addOnce(content.atlases, p.value);
        } else if (p.key == "file" && node.kind == "include") {
            includes.push_back(p.value);
        }
    }
    for (const LayoutNodeDesc& child : node.children) collect(child, content, includes);
}

} // namespace

LayoutContent LayoutReader::contentOf(const std::string& fileName) {
    LayoutContent content;
    std::vector<std::string> pending{fileName};
    while (!pending.empty()) {
        // A copy, because pop_back() destroys the element and collect() appends to the same
        // vector.
        const std::string file = pending.back();
        pending.pop_back();
        // collect() adds includes without looking for repeats, so this check is what ends a
        // circle: if a includes b and b includes a, the second a is dropped here.
        if (std::find(content.layouts.begin(), content.layouts.end(), file) != content.layouts.end()) continue;
        const auto doc = document(file);
        if (!doc) continue;
        content.layouts.push_back(file);
        collect(doc->root, content, pending);
    }
    return content;
}

void LayoutReader::purgeCache() { cache().clear(); }

} // namespace engine
