#pragma once
// The announcement of a story that has just opened: that story's page over
// the room, until the player closes it. Shown by the main UI, which opens
// the story first and sets the close action.

#include "ui/SecondaryScreen.h"

class StoryUnLockLayer : public ui::SecondaryScreen {
public:
    static engine::RefPtr<StoryUnLockLayer> create(int index);

    using SecondaryScreen::init;
    // Every record of the story file with this index becomes one copy of
    // the page; an index no record has shows none.
    bool init(int index);

    // How many pages the announcement shows.
    int getPageCount() const { return pageCount_; }

private:
    int pageCount_ = 0;
};
