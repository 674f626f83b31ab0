/*
 * Shows the page of one newly opened story: init loads the screen's layout, hangs a page from
 * buildStoryPage under its item node for every record with the given index, and routes the back
 * button to close.
 */
#include "ui/StoryUnLockLayer.h"

#include "ui/StoryPage.h"
#include "util/LayoutNodes.h"

#include "engine/ui/Button.h"

namespace {
constexpr const char* kLayout = "story_unlock_layer.csb";
} // namespace

engine::RefPtr<StoryUnLockLayer> StoryUnLockLayer::create(int index) {
    return engine::createWithInit<StoryUnLockLayer>(index);
}

bool StoryUnLockLayer::init(int index) {
    if (!SecondaryScreen::init()) return false;
    engine::Node* root = loadLanguageLayout(kLayout);
    if (root == nullptr) return false;
    const std::string& path = getLayoutFile();

    if (auto* itemRoot = util::findLayoutNode<engine::Node>(root, "item_root_node", path)) {
        for (const StoryRecord& story : readStoryParameters()) {
            if (story.index != index) continue;
            // A page that cannot be built is skipped and not counted, so the count may be lower
            // than the number of matching records.
            if (auto built = buildStoryPage(story)) {
                itemRoot->addChild(built->root);
                ++pageCount_;
            }
        }
    }
    buttons_.route(util::findLayoutNode<engine::Button>(root, "button_back", path), [this] { close(); });
    return true;
}
