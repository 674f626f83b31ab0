// Where Tab and the arrows take the keyboard focus, on the boxes alone: a
// small table of layouts (a row, a column, a grid, a list beside buttons,
// boxes of different sizes) with where each move from each box ends.

#include "engine/ui/FocusMoves.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::FocusDirection;
using engine::FocusSpot;

// A box of `w` x `h` with its bottom left at (x, y), read at its middle.
FocusSpot box(float x, float y, float w = 100, float h = 60) {
    const engine::Rect rect{x, y, w, h};
    return {rect, {rect.getMidX(), rect.getMidY()}};
}

// A list's entry: read at the list's top left corner.
FocusSpot entry(float x, float y, engine::Vec2 listCorner) {
    FocusSpot spot = box(x, y);
    // Only the reading point is shared; the box stays the entry's own, so arrows can still tell
    // the entries of one list apart.
    spot.readingPoint = listCorner;
    return spot;
}

struct Layout {
    const char* name;
    std::vector<FocusSpot> spots;
    // Indices into `spots` in the order Tab visits them: boxes at x = 400, 0 and 200 give {1, 2,
    // 0}.
    std::vector<std::size_t> readingOrder;
    // From spot, the arrow, where it goes (none: nothing that way).
    struct Move {
        std::size_t from;
        FocusDirection direction;
        std::optional<std::size_t> to;
    };
    // A selection of moves, not every arrow from every box.
    std::vector<Move> moves;
};

using D = FocusDirection;
constexpr std::optional<std::size_t> kNone = std::nullopt;

std::vector<Layout> layouts() {
    // With y up, the larger y is the higher box. In the grid the middles of the top row lie at 330
    // and 333, yet the left one is read first: a few units do not make a new row. Boxes with the
    // same reading point keep the order they are listed in. An arrow prefers a box in line with
    // it, but takes one off the line when no other lies that way, as from the list's entry 2 (y
    // 300 to 360) right to box 4 (y 200 to 260).
    return {
        {"a row of three",
         {box(400, 100), box(0, 100), box(200, 100)},
         {1, 2, 0},
         {{1, D::Right, 2}, {2, D::Right, 0}, {0, D::Right, kNone}, {0, D::Left, 2}, {1, D::Up, kNone},
          {1, D::Down, kNone}}},
        {"a column of three, the middle one narrow and off centre",
         {box(0, 400), box(60, 250, 40, 60), box(0, 100)},
         {0, 1, 2},
         {{0, D::Down, 1}, {1, D::Down, 2}, {2, D::Up, 1}, {2, D::Down, kNone}, {1, D::Left, kNone}}},
        {"a grid of two by two, a little out of line, read row by row",
         {box(0, 300), box(200, 303), box(0, 100), box(200, 98)},
         {0, 1, 2, 3},
         {{0, D::Right, 1}, {1, D::Left, 0}, {0, D::Down, 2}, {1, D::Down, 3}, {3, D::Up, 1}, {2, D::Right, 3},
          {3, D::Left, 2}}},
        {"an arrow keeps to its line rather than take a nearer box off to the side",
         {box(0, 500), box(150, 380), box(0, 100)},
         {0, 1, 2},
         {{0, D::Down, 2}, {2, D::Up, 0}, {0, D::Right, 1}}},
        {"a list's entries are read one after another, before what is beside the list",
         {entry(0, 600, {0, 660}), entry(0, 500, {0, 660}), entry(0, 300, {0, 660}), box(300, 560),
          box(300, 200)},
         {0, 1, 2, 3, 4},
         {{1, D::Down, 2}, {2, D::Up, 1}, {0, D::Right, 3}, {2, D::Right, 4}}},
        {"a big box and small ones below it",
         {box(0, 400, 600, 200), box(0, 100), box(250, 100), box(500, 100)},
         {0, 1, 2, 3},
         {{0, D::Down, 2}, {1, D::Up, 0}, {3, D::Up, 0}, {0, D::Left, kNone}}},
        {"boxes on top of each other lie no way from each other",
         {box(100, 100), box(100, 100)},
         {0, 1},
         {{0, D::Right, kNone}, {0, D::Down, kNone}, {1, D::Up, kNone}}},
    };
}

TEST(FocusMovesTest, TabReadsTopToBottomThenLeftToRightAndEachListAsOne) {
    for (const Layout& layout : layouts()) {
        EXPECT_EQ(engine::focusReadingOrder(layout.spots), layout.readingOrder) << layout.name;
    }
}

TEST(FocusMovesTest, TabAndShiftTabGoRoundInReadingOrder) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        const std::vector<std::size_t>& order = layout.readingOrder;
        // With nothing focused, Tab enters at the first box and Shift+Tab at the last.
        EXPECT_EQ(engine::nextInReadingOrder(layout.spots, std::nullopt, false), order.front());
        EXPECT_EQ(engine::nextInReadingOrder(layout.spots, std::nullopt, true), order.back());
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The modulo closes the round: in {1, 2, 0}, the step after box 0 is (2 + 1) % 3 = 0,
            // which is box 1 again.
            const std::size_t next = order[(i + 1) % order.size()];
            EXPECT_EQ(engine::nextInReadingOrder(layout.spots, order[i], false), next);
            // The same pair is walked backwards, so Shift+Tab has to undo each Tab, the wrap from
            // last to first included.
            EXPECT_EQ(engine::nextInReadingOrder(layout.spots, next, true), order[i]);
        }
    }
    // Without boxes there is nowhere to go, and the answer is none rather than an index.
    EXPECT_EQ(engine::nextInReadingOrder({}, std::nullopt, false), std::nullopt);
}

TEST(FocusMovesTest, AnArrowGoesToTheNearestBoxThatLiesItsWay) {
    static const std::map<D, std::string> names = {
        {D::Left, "left"}, {D::Right, "right"}, {D::Up, "up"}, {D::Down, "down"}};
    for (const Layout& layout : layouts()) {
        for (const auto& move : layout.moves) {
            // A move to kNone is checked as strictly as one to a box: the focus must not jump to a
            // box that lies another way.
            EXPECT_EQ(engine::nearestToward(layout.spots, move.from, move.direction), move.to)
                << layout.name << ": " << names.at(move.direction) << " from " << move.from;
        }
    }
    // Index 3 is past the end of a list of one box; a stale index has to give none instead of
    // being read.
    EXPECT_EQ(engine::nearestToward({box(0, 0)}, 3, D::Up), std::nullopt) << "no such box";
}

} // namespace
