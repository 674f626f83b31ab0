#pragma once
// The diary: one page per open story, in the order of the story file, with
// page arrows and a page counter. Opened from the game menu.

#include "ui/SecondaryScreen.h"

#include <cstddef>

namespace engine {
class Button;
class PageView;
class Text;
} // namespace engine

class StoryLayer : public ui::SecondaryScreen {
public:
    bool coversRoom() const override { return true; }
    static engine::RefPtr<StoryLayer> create();

    bool init() override;
    void onEnter() override;

    // A drag of this fraction of the page turns it.
    static constexpr float kScrollThreshold = 0.125f;
    static constexpr const char* kPageTurnSound = "sound/se/page_turning.wav";

    std::size_t getPageCount() const;

private:
    void addOpenStoryPages();
    void onPageTurned();
    void turnBy(int step);

    engine::PageView* pageView_ = nullptr;
    engine::Text* pageCurrentText_ = nullptr;
    engine::Button* leftArrow_ = nullptr;
    engine::Button* rightArrow_ = nullptr;
    std::size_t lastPageIndex_ = 0;
};
