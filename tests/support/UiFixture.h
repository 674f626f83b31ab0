#pragma once
// The one fixture of the headless UI tests: a new game on the manual clock
// in a running portrait scene, in English, with the null audio backend and
// content read from a folder of the test's own files (writeData) in front
// of the built data folder. A finger taps and drags where things are drawn,
// through the director's touch input: by the name of a shown node, on a
// node's middle or at a point. The suites' own fixtures (screens, menus,
// the main UI) add what is theirs on top of it.

#include "support/DataDir.h"
#include "support/LoadedContent.h"
#include "support/NewGame.h"
#include "support/PlayedEffects.h"
#include "support/TempDir.h"
#include "support/Touches.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/ShownNodes.h"
#include "engine/ui/Widget.h"
#include "model/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

class UiTest : public ::testing::Test {
protected:
    static constexpr engine::Rect kScreen{0, 0, 720, 1280};

    void SetUp() override {
        audio = &startNewGame(searchPaths());
        scene = runEmptyScene();
    }

    void TearDown() override {
        scene.reset();
        endNewGame();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static GameData& data() { return getGameData(); }
    static void frame(float dt = kFrame) { testsupport::frame(dt); }
    static void run(double seconds) { testsupport::run(seconds); }
    // Time for what moves to come to rest: a dialog's 0.1 s, a menu's slide,
    // a page settling.
    static void settle() { run(0.5); }

    // A file of the test's own (a layout, a parameter file, a text), found
    // before the shipped one of that name from now on.
    void writeData(const std::string& name, const std::string& text) {
        const std::filesystem::path path = overlay.path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        useSearchPaths(searchPaths());
    }
    // Folders of ready-made files in front of the test's own and the shipped
    // ones.
    void useFoldersInFront(const std::vector<std::string>& folders) {
        front_ = folders;
        useSearchPaths(searchPaths());
    }

    // [SECTION] What is shown, and pressing it
    std::vector<engine::ShownNode> shown() const { return engine::findShownNamedNodes(scene.get(), kScreen); }
    bool isShown(const std::string& name) const { return engine::findShownNode(scene.get(), kScreen, name).has_value(); }
    // A tap on the middle of the node shown under that name, as a player
    // sees it; false when nothing of that name is shown.
    bool press(const std::string& name) const {
        const auto node = engine::findShownNode(scene.get(), kScreen, name);
        if (!node) return false;
        tapAt(node->centre());
        return true;
    }
    // Whether a finger on the widget's middle reaches it now: shown all the
    // way up, touchable, enabled and not clipped away there.
    static bool pressable(const engine::Widget* widget) {
        if (widget == nullptr || !widget->isTouchEnabled() || !widget->isEnabled()) return false;
        for (const engine::Node* node = widget; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return widget->hitTest(middleOf(*widget));
    }
    // A tap on the widget's middle when it can be pressed; false otherwise.
    static bool press(const engine::Widget* widget) {
        if (!pressable(widget)) return false;
        tapAt(middleOf(*widget));
        return true;
    }
    // A finger on the node's middle, whatever is drawn there (to show that
    // a hidden or disabled button does nothing).
    static void tapOn(const engine::Node* node, int finger = 0) {
        ASSERT_NE(node, nullptr);
        tapAt(middleOf(*node), finger);
    }

    // How often an effect whose path ends with `path` has been started.
    int effectsPlayed(const std::string& path) const { return testsupport::effectsPlayed(*audio, path); }

    TempDir overlay;
    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<engine::Scene> scene;

private:
    std::vector<std::string> searchPaths() const {
        std::vector<std::string> paths{overlay.path().string() + "/"};
        paths.insert(paths.end(), front_.begin(), front_.end());
        paths.push_back(dataDir() + "/");
        return paths;
    }

    std::vector<std::string> front_;
};

} // namespace testsupport
