/*
 * Builds small XML cat files out of nested string helpers and runs a cat animation on the fixture
 * layout. The helpers work from the inside out: anims go into groups, groups into tables, and
 * tables into the text that load() writes to the temporary folder and reads back. Once restart()
 * has chosen an animation, the timeline's last-frame callback keeps calling playNext(), so the
 * chain continues while the test only steps the clock. Each choice lands in the played list, and
 * frame events fill the lists of cries and groomings.
 */
#pragma once
// Builders of cat animation files for tests, and a cat of the fixture layout
// whose timeline is bound the way the room binds it.

#include "room/CatAnimation.h"

#include "DreamsTestScene.h"

#include "engine/core/Node.h"
#include "engine/layout/LayoutReader.h"

#include <string>
#include <vector>

namespace dreamstest {

// The value goes in as it stands, without XML escaping; that is what lets other markup be wrapped,
// but plain text must not hold & or <.
inline std::string field(const std::string& name, const std::string& value) {
    return "<" + name + ">" + value + "</" + name + ">";
}
inline std::string anim(const std::string& name, int rate = 100) {
    return "<anim>" + field("rate", std::to_string(rate)) + field("name", name) + "</anim>";
}
inline std::string animWithEmotion(const std::string& name, int rate, int emotionRate) {
    return "<anim>" + field("rate", std::to_string(rate)) + field("emotionRate", std::to_string(emotionRate)) +
           field("name", name) + "</anim>";
}
// A group: its fields, then its anims.
inline std::string group(const std::string& fields, const std::string& anims) {
    return "<animInfo>" + fields + anims + "</animInfo>";
}
inline std::string loopGroup(const std::string& in, const std::string& out, int loopContinueRate,
                             const std::string& anims) {
    // An empty name leaves its whole element out instead of writing an empty one, so a group can
    // lack an "in" or an "out" animation.
    return group(field("animInfoRate", "100") + field("loopContinueRate", std::to_string(loopContinueRate)) +
                     (in.empty() ? "" : field("inAnimName", in)) + (out.empty() ? "" : field("outAnimName", out)),
                 anims);
}
inline std::string table(const std::string& bounds, const std::string& groups) {
    return "<table>" + bounds + "<AnimInfoList>" + groups + "</AnimInfoList></table>";
}
inline std::string catchAll(const std::string& groups) { return table("", groups); }
inline std::string catFile(const std::string& startGroups, const std::string& tables) {
    const std::string start = startGroups.empty() ? "" : "<start><AnimInfoList>" + startGroups + "</AnimInfoList></start>";
    return "<?xml version=\"1.0\"?>\n<cat>" + start + tables + "</cat>\n";
}

// The fixture cat "cs/common/cat05.csb" in the scene at (200, 300), its
// timeline calling back like the room's: the end of an animation chooses the
// next one, frame events are collected.
class CatSceneTest : public DreamsTestScene {
protected:
    static constexpr int kCatNo = 5;

    void SetUp() override {
        DreamsTestScene::SetUp();
        layout = engine::LayoutReader::createNode("cs/common/cat05.csb");
        timeline = engine::LayoutReader::createTimeline("cs/common/cat05.csb");
        // A fatal failure here ends SetUp before the null pointers are used, and the test body is
        // then not run.
        ASSERT_TRUE(layout && timeline);
        layout->setPosition(200, 300);
        scene->addChild(layout);
        catRoot = layout->getChildByName("cat_root");
        emotion = catRoot->getChildByName("emotion");
        timeline->setLastFrameCallFunc([this] { playNext(); });
        timeline->setFrameEventCallFunc([this](const engine::TimelineFrameEvent& event) {
            // Events with neither a cry nor grooming leave no trace in the lists.
            auto reaction = cat.onFrameEvent(event, catRoot, kCatNo);
            if (!reaction.crySound.empty()) cries.push_back(reaction.crySound);
            if (reaction.isGrooming) groomings.push_back(reaction);
        });
        layout->runAction(timeline);
        cat.setTimeline(timeline);
    }

    // Reads a cat file written into the temporary folder as cat05.xml.
    void load(const std::string& text) {
        // The temporary folder comes first in the search paths, so this file wins over a fixture
        // of the same name.
        writeFile("setting/animation/cat05.xml", text);
        ASSERT_TRUE(cat.loadParameters(CatAnimation::parameterFileName(kCatNo)));
    }
    void restart(int status = 0) {
        cat.restart(status, activeHairballs, lastTapTime);
        record();
    }
    void playNext() {
        cat.playNextAnimation(activeHairballs, lastTapTime);
        record();
    }
    void record() {
        played.push_back(cat.getCurrentName());
        cat.updateEmotionNode(emotion);
    }

    engine::RefPtr<engine::Node> layout;
    engine::RefPtr<engine::ActionTimeline> timeline;
    // Plain pointers into the node tree that the layout member keeps alive.
    engine::Node* catRoot = nullptr;
    engine::Node* emotion = nullptr;
    CatAnimation cat;
    int activeHairballs = 0;
    double lastTapTime = kStartTime;
    std::vector<std::string> played;
    std::vector<std::string> cries;
    std::vector<CatAnimation::FrameEventReaction> groomings;
};

} // namespace dreamstest
