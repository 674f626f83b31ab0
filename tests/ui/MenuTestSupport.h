#pragma once
// The cat and goods menus headlessly: the UI fixture of tests/support with a
// seeded generator, the shipped menu layouts, and parameter files that each
// test writes for itself (so texts and rates are the test's own). Buttons
// are pressed by real touches at their place on screen, after the list has
// been scrolled to show them.

#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "model/InfInt.h"
#include "support/Amounts.h"
#include "support/UiFixture.h"

#include <string>

namespace menutest {

inline constexpr double kStartTime = testsupport::kNewGameTime;
inline constexpr float kFrame = testsupport::kFrame;
inline constexpr double kDay = 86400.0;

// Pictures that exist in the data folder, standing in for the menus' icons.
inline std::string roomPicture(int n) { return "image/room/goods" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png"; }

class MenuTest : public testsupport::UiTest {
protected:
    // A parameter file of the test, found before the shipped ones.
    void writeParam(const std::string& name, const std::string& text) { writeData("setting/en/" + name, text); }

    // A child of list entry `entry` of the open menu's list.
    engine::Node* child(int entry, const char* name) const {
        return list->getItem(static_cast<std::size_t>(entry))->getChildByName(name);
    }
    std::string text(int entry, const char* name) const {
        return dynamic_cast<engine::Text*>(child(entry, name))->getString();
    }
    bool shown(int entry, const char* name) const { return child(entry, name)->isVisible(); }
    std::string picture(int entry, const char* name) const {
        return dynamic_cast<engine::Sprite*>(child(entry, name))->getResourceName();
    }

    // Scrolls the list until the widget is on screen; the point of its middle.
    static engine::Vec2 reach(engine::ListView* list, engine::Widget* widget) {
        const engine::Vec2 middle{widget->getContentSize().width / 2, widget->getContentSize().height / 2};
        for (float offset = 0; offset <= list->getMaxScrollOffset() + 1; offset += 20) {
            list->setScrollOffset(offset);
            if (widget->hitTest(widget->convertToWorldSpace(middle))) break;
        }
        const engine::Vec2 at = widget->convertToWorldSpace(middle);
        EXPECT_TRUE(widget->hitTest(at)) << "widget \"" << widget->getName() << "\" cannot be reached";
        return at;
    }
    static void press(engine::ListView* list, engine::Widget* widget) { testsupport::tapAt(reach(list, widget)); }
    // A button outside the list (the data panel switch).
    static void pressOnScreen(engine::Widget* widget) { testsupport::tapAt(testsupport::middleOf(*widget)); }

    static InfInt amount(const std::string& text) { return testsupport::amount(text); }

    engine::ListView* list = nullptr;  // of the open menu
};

} // namespace menutest
