/*
 * Checks how a press of the back button travels through a stack of handlers. push() adds a handler
 * on top and returns a Registration that keeps it there for as long as the object lives. press()
 * asks from the newest down until one returns true, and returns false if none does. The stack is
 * shared by the process, so each test must let go of its registrations before it ends.
 */
#include "engine/core/BackButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::BackButton;

// Screens as the game stacks them: each holds its registration while shown
// and closes itself on back, dropping the registration from inside the press.
struct Screens {
    // The callback always removes the last entry, which is right only because the top screen is
    // asked first. It uses name before backs.pop_back(), as that call drops the registration the
    // callback itself belongs to. It also holds this, so the object must stay where it is while
    // screens are open.
    void open(const std::string& name) {
        shown.push_back(name);
        backs.push_back(BackButton::instance().push([this, name] {
            closed.push_back(name);
            shown.pop_back();
            backs.pop_back();
            return true;
        }));
    }
    std::vector<std::string> shown;
    std::vector<BackButton::Registration> backs;
    std::vector<std::string> closed;
};

TEST(BackButtonTest, TheScreenOnTopClosesFirstAndTheHomeScreenIgnoresIt) {
    Screens screens;
    EXPECT_FALSE(BackButton::instance().press()) << "home: nothing handles it";

    screens.open("menu");
    screens.open("dialog");
    EXPECT_TRUE(BackButton::instance().press());
    EXPECT_EQ(screens.closed, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(BackButton::instance().press());
    EXPECT_EQ(screens.closed, (std::vector<std::string>{"dialog", "menu"}));
    EXPECT_FALSE(BackButton::instance().press()) << "back home";
    EXPECT_EQ(BackButton::instance().handlerCount(), 0u);
}

TEST(BackButtonTest, AHandlerThatDeclinesPassesThePressDown) {
    std::vector<std::string> order;
    // The registrations are kept in variables because a discarded one would unregister its handler
    // at once.
    auto below = BackButton::instance().push([&] {
        order.push_back("below");
        return true;
    });
    auto busy = BackButton::instance().push([&] {
        order.push_back("busy");
        return false; // e.g. an animation that must finish first
    });
    EXPECT_TRUE(BackButton::instance().press());
    EXPECT_EQ(order, (std::vector<std::string>{"busy", "below"}));
}

TEST(BackButtonTest, ARegistrationUnregistersWhenItGoesOrIsReplaced) {
    int presses = 0;
    {
        // Counts the press and returns true, so it also consumes it.
        auto first = BackButton::instance().push([&] { return ++presses > 0; });
        // A move hands over the duty to unregister: the handler stays on the stack and the old
        // object no longer stands for it.
        BackButton::Registration moved = std::move(first);
        EXPECT_FALSE(first.isActive());
        EXPECT_TRUE(moved.isActive());
        EXPECT_TRUE(BackButton::instance().press());
        // The new handler is pushed before the assignment lets go of the old one, so two are
        // registered for a moment and one remains.
        moved = BackButton::instance().push([] { return false; });
        EXPECT_EQ(BackButton::instance().handlerCount(), 1u) << "the first was dropped";
    }
    EXPECT_EQ(BackButton::instance().handlerCount(), 0u);
    EXPECT_FALSE(BackButton::instance().press());
    // Still 1: the replaced handler was not called by the press after the scope ended.
    EXPECT_EQ(presses, 1);
}

} // namespace
