/*
 * Drives a slider with simulated touches and direct value changes, then compares its value, the
 * knob's world position and the values its callback reported. The fixture writes the pictures,
 * points the file search at them and only then creates the slider by bare file names. The callback
 * appends to a list shared with the tests, which tells reported changes from quiet ones.
 */
#include "engine/base/FileUtils.h"
#include "engine/ui/Slider.h"

#include "UiTestScene.h"
#include "support/LoadedPictures.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <cmath>
#include <vector>

namespace {

// A 200-point track centred at (300, 400): 200..400 along x.
class SliderTest : public uitest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
        ASSERT_TRUE(testsupport::writeSolidPng(dir.file("track.png"), 200, 20, {200, 100, 50, 255}));
        ASSERT_TRUE(testsupport::writeSolidPng(dir.file("knob.png"), 30, 30, {50, 100, 200, 255}));
        slider = engine::Slider::create("track.png", "knob.png");
        ASSERT_TRUE(slider);
        slider->setPosition(300, 400);
        slider->setChangedCallback([this](float value) { changes.push_back(value); });
        scene->addChild(slider);
        frames(1);
    }
    void TearDown() override {
        slider = nullptr;
        testsupport::forgetPicturesAndFolders();
        SceneTest::TearDown();
    }
    // The knob's position is relative to the slider, so it is converted to compare with touch
    // coordinates.
    float knobX() const { return slider->convertToWorldSpace(slider->getChildByName("knob")->getPosition()).x; }

    testsupport::TempDir dir;
    engine::RefPtr<engine::Slider> slider;
    std::vector<float> changes;
};

TEST_F(SliderTest, ATapOnTheTrackPutsTheKnobThereAndReportsIt) {
    down(350, 400);
    up(350, 400);
    // (350 - 200) / 200 = 0.75.
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
    EXPECT_FLOAT_EQ(knobX(), 350);
    EXPECT_EQ(changes, std::vector<float>{0.75f});
    down(350, 400);  // the same place again: no change to report
    up(350, 400);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, ADragFollowsTheFingerAndStopsAtTheEnds) {
    down(300, 400);
    move(250, 405);
    move(120, 500);  // far past the left end, off the track
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    move(900, 400);
    up(900, 400);
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f);
    // Touches at x = 300, 250, 120 and 900 give 0.5, 0.25, -0.4 held to 0 and 3.5 held to 1;
    // lifting the finger adds no entry.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.25f, 0.0f, 1.0f}));
}

TEST_F(SliderTest, SettingTheValueMovesTheKnobQuietlyAndHoldsItInRange) {
    // NaN compares false with everything, so it needs its own case beside the two range ends.
    const std::pair<float, float> cases[] = {{0.2f, 0.2f}, {-3.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, held] : cases) {
        slider->setValue(given);
        EXPECT_FLOAT_EQ(slider->getValue(), held) << given;
        EXPECT_FLOAT_EQ(knobX(), 200 + 200 * held) << given;
    }
    EXPECT_TRUE(changes.empty());
    // Unlike a drag begun on the track, a touch that starts outside is not pulled to the nearest
    // end.
    down(600, 400);  // beside the track
    up(600, 400);
    EXPECT_TRUE(changes.empty());
}

} // namespace
