#pragma once
// What the cat shown in the room plays: one short animation after another
// from its layout's timeline, chosen at random under the rules of its file
// "setting/animation/catNN.xml". The choice depends on how many hairballs
// lie around and how long ago the cat was last tapped. A group may go into
// a pose (in-animation), loop in it and come out (out-animation); a tap or a
// sweep asks the cat to leave its loop at the next chance.
//
// The room owns one per cat, binds the timeline's last-frame callback to
// playNextAnimation and its frame-event callback to onFrameEvent, and acts
// on what onFrameEvent answers (a cry to play, a grooming batch to start).
//
// The file (every value is a child element, read with a default):
//
//   <cat>
//     <start><AnimInfoList> <animInfo>...</animInfo> ... </AnimInfoList></start>
//     <table>
//       <hairballsMin>-1</hairballsMin> ... <lastTapTimeMax>-1</lastTapTimeMax>
//       <AnimInfoList>
//         <animInfo>
//           <animInfoRate>30</animInfoRate> <loopContinueRate>70</loopContinueRate>
//           <inAnimName>sleep_in</inAnimName> <outAnimName>sleep_out</outAnimName>
//           <anim><rate>100</rate><emotionRate>0</emotionRate><name>sleep_joy</name></anim>
//         </animInfo>
//       </AnimInfoList>
//     </table>
//   </cat>
//
// A list runs from the first element of its name through every following
// sibling, whatever its name: a group's own fields stand before its first
// anim, a table's bounds before its AnimInfoList.

#include "engine/base/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

class CatAnimation {
public:
    // One animation of a group; it is drawn when a number in [rangeLow,
    // rangeHigh] comes up (low above high: never drawn).
    struct Anim {
        std::string name;
        int rangeLow = 1;
        int rangeHigh = 0;
        int emotionRate = 100;  // percent: chance of the emotion mark
    };
    // A group: optional in- and out-animations around a loop of its anims.
    struct AnimInfo {
        std::vector<Anim> anims;
        std::string inAnimName;
        std::string outAnimName;
        int rangeLow = 1;
        int rangeHigh = 0;
        int loopContinueRate = 0;  // percent: chance of one more loop pass
    };
    // A situation: the groups to choose from while the number of active
    // hairballs and the whole seconds since the last tap lie in its bounds
    // (-1 leaves a side open).
    struct Table {
        int hairballsMin = -1;
        int hairballsMax = -1;
        int lastTapTimeMin = -1;
        int lastTapTimeMax = -1;
        std::vector<AnimInfo> groups;
    };

    // What a frame event of the cat's timeline asks of the room.
    struct FrameEventReaction {
        std::string crySound;  // effect to play; empty for none
        bool isGrooming = false;
        engine::Vec2 groomingPoint;  // world space
        float groomingInterval = 0.0f;
    };

    CatAnimation() = default;
    // The current table and group point into the lists, which a move keeps
    // in place and a copy would not.
    CatAnimation(const CatAnimation&) = delete;
    CatAnimation& operator=(const CatAnimation&) = delete;
    CatAnimation(CatAnimation&&) = default;
    CatAnimation& operator=(CatAnimation&&) = default;

    // v against min and max, where a negative bound leaves its side open.
    static bool isInRange(int value, int min, int max);
    // The parameter file of a cat number: "setting/animation/cat%02d.xml".
    static std::string parameterFileName(int catNo);
    // Reads the groups of an "AnimInfoList", handing out the numbers 1..100
    // from the top down in file order by their rates.
    static void parseAnimInfoList(std::vector<AnimInfo>& list, const tinyxml2::XMLElement* animInfoList);

    // Reads a parameter file, replacing what was read before. False (logged)
    // when the file or its root element is missing; the lists are then empty
    // and the cat stands still.
    bool loadParameters(const std::string& fileName);
    void setTimeline(engine::RefPtr<engine::ActionTimeline> timeline) { timeline_ = std::move(timeline); }

    // The cat is shown: its first group comes from the start list entry of
    // its status (0 normal, 1 second status, 2 away), else from the tables.
    void restart(int status, int activeHairballs, double lastTapTime);
    // Chooses and plays the next animation; the room calls it when the
    // current one reaches its last frame.
    void playNextAnimation(int activeHairballs, double lastTapTime);
    // The cat was tapped or the room swept: leave the loop at the next chance.
    void requestExit() { isExitRequest_ = true; }
    // The cat was switched away: its timeline holds, its loop is forgotten.
    void pause();

    // A "cry" (a voice for three named animations, silent after the second
    // animation of a loop) or "grooming" (hairballs from the event's node,
    // through the cat's root into world space) event; anything else asks nothing.
    FrameEventReaction onFrameEvent(const engine::TimelineFrameEvent& event, const engine::Node* catRoot,
                                    int catNo) const;

    // Shows the emotion mark exactly while the current anim shows emotion.
    void updateEmotionNode(engine::Node* emotion) const;

    const engine::RefPtr<engine::ActionTimeline>& getTimeline() const { return timeline_; }
    const std::vector<AnimInfo>& getStartList() const { return startList_; }
    const std::vector<Table>& getTables() const { return tables_; }
    const Table* getCurrentTable() const { return currentTable_; }
    const AnimInfo* getCurrentInfo() const { return currentInfo_; }
    const std::string& getCurrentName() const { return currentName_; }
    int getStartIndex() const { return startIndex_; }
    int getLoopCount() const { return loopCount_; }
    bool isLoop() const { return isLoop_; }
    bool isExitRequest() const { return isExitRequest_; }
    bool isEmotion() const { return isEmotion_; }

private:
    void chooseInLoop();
    void chooseGroup(int activeHairballs, double lastTapTime);
    void startGroup();
    bool drawEmotion(const Anim& anim) const;
    std::string cryVoice() const;

    engine::RefPtr<engine::ActionTimeline> timeline_;
    std::vector<AnimInfo> startList_;
    int startIndex_ = -1;
    std::vector<Table> tables_;
    const Table* currentTable_ = nullptr;
    const AnimInfo* currentInfo_ = nullptr;
    std::string currentName_;
    bool isLoop_ = false;
    bool isExitRequest_ = false;
    int loopCount_ = 0;
    bool isEmotion_ = false;
};
