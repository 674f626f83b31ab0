// The focus keys in the window: Tab, Shift+Tab and the arrows move the
// keyboard focus over the buttons on screen, Enter (either one) and Space
// tap the focused one, a click puts the focus away, and the `ui` listing
// marks the focused button.

#include "host/ShownNodesJson.h"

#include "WindowFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"

namespace {

// Puts two buttons side by side in a scene, sends made-up SDL events through the window's router
// and looks at which button holds the focus and which ones were tapped. Each finished tap adds the
// button's name to one list, so the list shows both the order and the number of taps. The focus
// lives in a singleton outside the fixture, which is why it is cleared after each test.
class FocusKeysTest : public hosttest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        for (const auto& [name, x] : {std::pair{"button_left", 200.0f}, std::pair{"button_right", 500.0f}}) {
            auto button = engine::Button::create();
            button->setName(name);
            button->setContentSize({200, 100});
            // The position is the button's centre: 200 wide and 100 high at (200, 640), the left
            // one has its corner at (100, 590), the numbers the listing is checked for.
            button->setPosition(x, 640);
            // The name is captured by value and points to a string literal, so it stays valid
            // after the loop. Recording just the end of a touch gives one entry for each tap.
            button->addTouchEventListener([this, name](engine::Widget*, engine::TouchEventType type) {
                if (type == engine::TouchEventType::Ended) tapped.push_back(name);
            });
            scene->addChild(button);
        }
        runScene();
    }
    void TearDown() override {
        // Done before the base class takes the window down. A focus left over would break the next
        // test, which expects Space to find nothing focused.
        engine::KeyboardFocus::instance().forget();
        WindowFixture::TearDown();
    }

    // A key pressed and let go, then a frame.
    void key(SDL_Keycode sym, Uint16 modifiers = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = sym;
            event.key.keysym.mod = modifiers;
            // Time moves on by 80 for each event, so the first key goes down at 1080 and up at
            // 1160, and later keys never go back in time.
            event.key.timestamp = at += 80;
            router->handle(event);
        }
        session->frame(1.0f / 60);
    }
    static std::string focused() {
        const engine::Widget* widget = engine::KeyboardFocus::instance().focused();
        return widget ? widget->getName() : "(none)";
    }

    std::vector<std::string> tapped;
    Uint32 at = 1000;
};

TEST_F(FocusKeysTest, TabShiftTabAndTheArrowsMoveTheFocus) {
    struct Step {
        SDL_Keycode key;
        Uint16 modifiers;
        const char* focused;
    };
    // The steps build on one another: each starts from the focus the one before left, so their
    // order matters. Tab goes round at the end of the row, while an arrow with nothing further
    // that way leaves the focus where it is.
    const Step steps[] = {
        {SDLK_TAB, KMOD_NONE, "button_left"},    // shown on the first button
        {SDLK_TAB, KMOD_NONE, "button_right"},
        {SDLK_TAB, KMOD_NONE, "button_left"},    // round again
        {SDLK_TAB, KMOD_LSHIFT, "button_right"}, // and back
        {SDLK_RIGHT, KMOD_NONE, "button_right"}, // nothing further right
        {SDLK_LEFT, KMOD_NONE, "button_left"},
        {SDLK_UP, KMOD_NONE, "button_left"},
    };
    for (const Step& step : steps) {
        key(step.key, step.modifiers);
        EXPECT_EQ(focused(), step.focused) << SDL_GetKeyName(step.key);
    }
    const std::string listing = host::runningSceneShownNodesJson(false);
    EXPECT_NE(listing.find("\"name\": \"button_left\", \"kind\": \"button\", \"x\": 100, \"y\": 590, \"width\": 200, "
                           "\"height\": 100, \"enabled\": true, \"bright\": true, \"focused\": true}"),
              std::string::npos)
        << listing;
    // The search begins at the second button's name, past the mark just matched on the first.
    EXPECT_EQ(listing.find("\"focused\"", listing.find("button_right")), std::string::npos) << "one focused button";
}

TEST_F(FocusKeysTest, EnterAndSpaceTapTheFocusedButtonAndAClickPutsTheFocusAway) {
    key(SDLK_SPACE);
    EXPECT_TRUE(tapped.empty()) << "nothing focused yet";
    key(SDLK_TAB);
    key(SDLK_RETURN);
    key(SDLK_TAB);
    key(SDLK_KP_ENTER);
    key(SDLK_SPACE);
    // Return taps the left button; after the second Tab, keypad Enter and Space each tap the right
    // one. The first Space left no entry.
    EXPECT_EQ(tapped, (std::vector<std::string>{"button_left", "button_right", "button_right"}));

    SDL_Event click{};
    // Just the press is sent, with no release and no frame after it: the press alone has to clear
    // the focus.
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 10;
    router->handle(click);
    EXPECT_EQ(focused(), "(none)");
    key(SDLK_SPACE);
    EXPECT_EQ(tapped.size(), 3u) << "a click took the focus away";
    // Down restores the remembered button rather than starting again at the first one, as Tab does
    // when nothing was focused before.
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "button_right") << "the next focus key brings it back where it was";
}

} // namespace
