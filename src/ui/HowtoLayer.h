#pragma once
// The how-to: pages from "setting/<language>/howto_param.xml", one "filter"
// record a page in file order, each with two pictures (iconFileName1/2)
// and two messages (msg1/2, shown exactly as written). Page arrows, a
// "current of all" counter and a page-turn sound; a drag of an eighth of a
// page turns it.
//
// Opened by the game menu: `HowtoLayer::create()`, added on top; it removes
// itself when the back button has closed it.

#include "ui/SecondaryScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

class HowtoLayer : public ui::SecondaryScreen {
public:
    bool coversRoom() const override { return true; }
    static constexpr float kPageTurnThreshold = 0.125f;

    static engine::RefPtr<HowtoLayer> create();

    bool init() override;
    void onEnter() override;

    // [SECTION] What the screen shows (tests and scripts look through these)
    engine::PageView* getPageView() const { return pageView_; }
    engine::Text* getCurrentPageText() const { return currentPageText_; }
    engine::Button* getLeftArrow() const { return leftArrow_; }
    engine::Button* getRightArrow() const { return rightArrow_; }

private:
    bool addPages(const std::string& layoutFile);
    void onPageEvent(engine::PageView* sender, engine::PageView::EventType type);
    // From the first page there is no page before.
    void turnBy(int step);

    engine::Text* currentPageText_ = nullptr;
    engine::Button* leftArrow_ = nullptr;
    engine::Button* rightArrow_ = nullptr;
    engine::PageView* pageView_ = nullptr;
    std::size_t lastPageIndex_ = 0;
};
