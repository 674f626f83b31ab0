#include "engine/layout/LayoutReader.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutParser.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const LayoutDocument>>& cache() {
    static std::map<std::string, std::shared_ptr<const LayoutDocument>> documents;
    return documents;
}
} // namespace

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
    auto doc = document(fileName);
    if (!doc) return {};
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

void LayoutReader::purgeCache() { cache().clear(); }

} // namespace engine
