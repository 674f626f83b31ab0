/*
 * Shows the how-to as pages with a counter and two arrows. init loads the layout, adds one page
 * per record of the language's parameter file and then sets what depends on the page count. An
 * arrow only asks the page view to scroll; the view's Turning event leads to onPageEvent, which
 * updates the counter, the arrows and the sound. Turns that do not start from an arrow are
 * therefore handled in the same way.
 */
#include "ui/HowtoLayer.h"

#include "util/LayoutNodes.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "util/AudioManager.h"
#include "util/SimpleXmlParser.h"

#include "engine/layout/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

#include <string>

namespace {

const char* const kLayoutFile = "howto_layer.csb";
const char* const kPageFile = "howto_item_node.csb";
const char* const kPageTurnSound = "sound/se/page_turning.wav";

std::string paramPath() { return "setting/" + Common::getLanguageStr() + "/howto_param.xml"; }

// A page picture is a sprite or an image widget, whichever the layout has.
// A page without this picture shows none.
void setPicture(engine::Node& node, const std::string& file) {
    node.setVisible(!file.empty());
    if (file.empty()) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
        sprite->setTexture(file);
    } else if (auto* image = dynamic_cast<engine::ImageView*>(&node)) {
        image->loadTexture(file);
    }
}

} // namespace

engine::RefPtr<HowtoLayer> HowtoLayer::create() { return engine::createWithInit<HowtoLayer>(); }

bool HowtoLayer::init() {
    if (!SecondaryScreen::init()) return false;
    engine::Node* root = loadLanguageLayout(kLayoutFile);
    if (!root) return false;
    const std::string& file = getLayoutFile();

    currentPageText_ = util::findLayoutNode<engine::Text>(root, "text_page_current", file);
    auto* maxPageText = util::findLayoutNode<engine::Text>(root, "text_page_max", file);
    pageView_ = util::findLayoutNode<engine::PageView>(root, "pageview", file);
    rightArrow_ = util::findLayoutNode<engine::Button>(root, "//button_arrow_right", file);
    leftArrow_ = util::findLayoutNode<engine::Button>(root, "//button_arrow_left", file);
    auto* back = util::findLayoutNode<engine::Button>(root, "//button_back", file);
    // The members are used without further checks from here on, so one missing widget ends init.
    if (!currentPageText_ || !maxPageText || !pageView_ || !rightArrow_ || !leftArrow_ || !back) return false;

    currentPageText_->setString("1");
    pageView_->setCustomScrollThreshold(kPageTurnThreshold);
    // Read once, so a change of the reduced-motion setting counts from the next time this screen
    // is built.
    pageView_->setTurnsByFading(isReducedMotion());
    // The handler uses the counter and both arrows unchecked, so it is attached only after they
    // are known to exist.
    pageView_->addEventListener([this](engine::PageView* sender, engine::PageView::EventType type) { onPageEvent(sender, type); });
    lastPageIndex_ = 0;
    if (!addPages(Common::getLayoutDirLanguage(kPageFile))) return false;
    // The count is known only now that the pages are in, so the texts and arrows that need it are
    // set below this point.
    const std::size_t pageCount = pageView_->getPages().size();
    maxPageText->setString(std::to_string(pageCount));

    buttons_.route(rightArrow_, [this] { turnBy(1); });
    // The starting state for page 0: there is nothing to the left, and something to the right only
    // from two pages on. Later turns leave both arrows to onPageEvent.
    rightArrow_->setVisible(pageCount > 1);
    buttons_.route(leftArrow_, [this] { turnBy(-1); });
    leftArrow_->setVisible(false);
    buttons_.route(back, [this] { close(); });
    return true;
}

bool HowtoLayer::addPages(const std::string& layoutFile) {
    util::SimpleXmlParser parser;
    parser.loadXml(paramPath());
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    if (!root) {
        engine::logWarning(paramPath() + ": no how-to pages");
        // A parameter file without a root element is no failure: the screen opens without pages
        // and can still be closed. A page layout that cannot be read returns false below and makes
        // init fail.
        return true;
    }
    for (const tinyxml2::XMLElement* record = root->FirstChildElement("filter"); record;
         record = record->NextSiblingElement("filter")) {
        // One page a record, from a fresh copy of the page layout.
        const engine::RefPtr<engine::Node> tree = engine::LayoutReader::createNode(layoutFile);
        if (!tree) return false;
        auto* page = util::findLayoutNode<engine::Widget>(tree.get(), "base_node", layoutFile);
        auto* picture1 = util::findLayoutNode<engine::Node>(page, "//sprite_1", layoutFile);
        auto* picture2 = util::findLayoutNode<engine::Node>(page, "//sprite_2", layoutFile);
        auto* text1 = util::findLayoutNode<engine::Text>(page, "//text_1", layoutFile);
        auto* text2 = util::findLayoutNode<engine::Text>(page, "//text_2", layoutFile);
        if (!page || !picture1 || !picture2 || !text1 || !text2) return false;
        // The page hangs in `tree` and has to leave it before it can join the page view. This
        // reference keeps it alive in between, when it has no parent.
        const engine::RefPtr<engine::Widget> kept(page);
        page->removeFromParentAndCleanup(false);
        // Each page takes the size of the view, so that one page fills it.
        page->setContentSize(pageView_->getContentSize());
        setPicture(*picture1, util::SimpleXmlParser::getString(record, "iconFileName1", ""));
        setPicture(*picture2, util::SimpleXmlParser::getString(record, "iconFileName2", ""));
        text1->setString(util::SimpleXmlParser::getString(record, "msg1", ""));
        text2->setString(util::SimpleXmlParser::getString(record, "msg2", ""));
        pageView_->addPage(kept);
    }
    return true;
}

void HowtoLayer::onEnter() {
    SecondaryScreen::onEnter();
    Common::analyticsSendScreen("Howto");
}

void HowtoLayer::onPageEvent(engine::PageView* sender, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::Turning) return;
    const std::size_t current = sender->getCurrentPageIndex();
    const std::size_t pageCount = sender->getPages().size();
    // Indexes start at 0 and the counter at 1, so index 2 shows as "3".
    currentPageText_->setString(std::to_string(current + 1));
    leftArrow_->setVisible(current != 0);
    // Written as a sum because the count is unsigned: with no pages, pageCount - 1 would wrap
    // round to a huge number and show the arrow.
    rightArrow_->setVisible(current + 1 < pageCount);
    // A Turning event that reports the same page as before makes no sound. The old index has to be
    // compared before the next line replaces it.
    if (current != lastPageIndex_) util::AudioManager::instance().playSE(kPageTurnSound, false);
    lastPageIndex_ = current;
}

// Only the sign of `step` counts; the view moves by one page at a time.
void HowtoLayer::turnBy(int step) {
    const std::size_t current = pageView_->getCurrentPageIndex();
    // The index is unsigned, so going back from page 0 would wrap round to a huge one. Going
    // forward relies on the right arrow being hidden on the last page.
    if (step < 0 && current == 0) return;
    pageView_->scrollToPage(step < 0 ? current - 1 : current + 1);
}
