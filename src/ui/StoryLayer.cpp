/*
 * Shows the opened stories as pages to leaf through, with a page counter and two arrows. init adds
 * the pages first and then derives the counter and arrows from their number. The arrows only ask
 * the page view to scroll; the view's Turning event leads to onPageTurned, which updates the
 * counter, the arrows and the sound. lastPageIndex_ tells a real change of page from an event that
 * stays on the same one.
 */
#include "ui/StoryLayer.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "model/GameData.h"
#include "ui/StoryPage.h"
#include "util/AudioManager.h"
#include "util/LayoutNodes.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kLayout = "story_layer.csb";
} // namespace

engine::RefPtr<StoryLayer> StoryLayer::create() { return engine::createWithInit<StoryLayer>(); }

bool StoryLayer::init() {
    if (!SecondaryScreen::init()) return false;
    engine::Node* root = loadLanguageLayout(kLayout);
    if (root == nullptr) return false;
    const std::string& path = getLayoutFile();

    pageCurrentText_ = util::findLayoutNode<engine::Text>(root, "text_page_current", path);
    if (pageCurrentText_ != nullptr) pageCurrentText_->setString("1");

    pageView_ = util::findLayoutNode<engine::PageView>(root, "pageview", path);
    if (pageView_ != nullptr) {
        pageView_->setCustomScrollThreshold(kScrollThreshold);
        // Read once here, so a later change of the motion setting applies to the next screen
        // created.
        pageView_->setTurnsByFading(isReducedMotion());
        pageView_->addEventListener([this](engine::PageView*, engine::PageView::EventType type) {
            if (type == engine::PageView::EventType::Turning) onPageTurned();
        });
        // Pages must be in before getPageCount is used below for the total and the right arrow.
        addOpenStoryPages();
    }
    lastPageIndex_ = 0;

    if (auto* pageMax = util::findLayoutNode<engine::Text>(root, "text_page_max", path)) {
        pageMax->setString(std::to_string(getPageCount()));
    }

    rightArrow_ = util::findLayoutNode<engine::Button>(root, "//button_arrow_right", path);
    buttons_.route(rightArrow_, [this] { turnBy(+1); });
    // With one page or none there is nowhere to turn to. The left arrow starts hidden because the
    // first page is showing.
    if (rightArrow_ != nullptr) rightArrow_->setVisible(getPageCount() > 1);
    leftArrow_ = util::findLayoutNode<engine::Button>(root, "//button_arrow_left", path);
    buttons_.route(leftArrow_, [this] { turnBy(-1); });
    if (leftArrow_ != nullptr) leftArrow_->setVisible(false);
    buttons_.route(util::findLayoutNode<engine::Button>(root, "//button_back", path), [this] { close(); });
    return true;
}

void StoryLayer::onEnter() {
    SecondaryScreen::onEnter();
    Common::analyticsSendScreen("Story");
}

// A layout without the page view counts as 0 pages, which also keeps the right arrow hidden.
std::size_t StoryLayer::getPageCount() const { return pageView_ != nullptr ? pageView_->getPages().size() : 0; }

void StoryLayer::addOpenStoryPages() {
    // Needs pageView_, so init calls this only when it was found. Pages follow the order of the
    // records, and stories that are closed or cannot be built get none, so a page's number is not
    // a story index.
    const std::string file = getStoryParameterPath();
    for (const StoryRecord& story : readStoryParameters()) {
        // Checked before getStoryData, which is given only indices that name a story.
        if (!isStoryIndex(story.index)) {
            engine::logWarning(file + ": a story record names index " + std::to_string(story.index) +
                               ", which is no story; it is left out");
            continue;
        }
        if (!getStoryData(story.index).isOpen) continue;
        auto built = buildStoryPage(story);
        if (!built) continue;
        // The extra reference keeps the page alive between leaving its old parent and joining the
        // view; without it the removal could destroy it.
        auto page = engine::retained(built->page);
        page->removeFromParentAndCleanup(false);
        page->setContentSize(pageView_->getContentSize());
        pageView_->addPage(page);
    }
}

void StoryLayer::onPageTurned() {
    // With 3 pages, index 0 shows "1" and only the right arrow; index 2 shows "3" and only the
    // left one, as 2 + 1 < 3 is false.
    const std::size_t current = pageView_->getCurrentPageIndex();
    const std::size_t count = getPageCount();
    if (pageCurrentText_ != nullptr) pageCurrentText_->setString(std::to_string(current + 1));
    if (leftArrow_ != nullptr) leftArrow_->setVisible(current > 0);
    // Written as an addition because count is unsigned: count - 1 would wrap to a huge number for
    // 0 pages.
    if (rightArrow_ != nullptr) rightArrow_->setVisible(current + 1 < count);
    if (current != lastPageIndex_) util::AudioManager::instance().playSE(kPageTurnSound, false);
    lastPageIndex_ = current;
}

// From the first page there is no page before: the view's index cannot go
// below 0.
void StoryLayer::turnBy(int step) {
    if (pageView_ == nullptr) return;
    const std::size_t current = pageView_->getCurrentPageIndex();
    if (step < 0 && current == 0) return;
    // Only requests the move; the counter and arrows wait for the view's Turning event.
    pageView_->scrollToPage(step < 0 ? current - 1 : current + 1);
}
