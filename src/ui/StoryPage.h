#pragma once
// One story page, built from "story_item_node.csb": its "base_node" page
// with the story's text in "text" and its illustration in "image". A text
// taller than the box the layout gives it scrolls inside that box, cut to
// whole lines, with the page's "more_below" cue showing while more follows.

#include "ui/StoryParameters.h"

#include "engine/core/Node.h"
#include "engine/ui/Widget.h"

#include <optional>

struct StoryPage {
    engine::RefPtr<engine::Node> root;  // the whole loaded layout
    engine::Widget* page = nullptr;     // its "base_node"
};

inline constexpr const char* kStoryItemLayout = "story_item_node.csb";
// The scrolling box a tall story text is moved into.
inline constexpr const char* kStoryTextScrollName = "text_scroll";
// The page's cue that more of the text lies below its box.
inline constexpr const char* kStoryMoreCueName = "more_below";

// Nothing (logged) when the layout cannot be loaded or has no page.
std::optional<StoryPage> buildStoryPage(const StoryRecord& story);
