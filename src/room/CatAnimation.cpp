/*
 * Chooses the cat's next animation by random draws and plays it on the timeline. While isLoop_ is
 * set, playNextAnimation stays in the current group through chooseInLoop; otherwise chooseGroup
 * picks a group and startGroup enters it. The current table and group persist between calls and
 * point into the loaded lists, which must not change while they are set. Frame events are answered
 * from the current name and loop count.
 */
#include "room/CatAnimation.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "model/GameData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kCatNoMin = 1;
// Voice type by cat number 1..15, and the sound name suffix of each type.
constexpr std::array<int, GameData::kCatNum> kCatCryVoiceType{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 0, 1, 4, 1, 3};
// Cat 6 reads index 5, which holds type 2, so its suffix is "_fat"; types 1 and 3 add none.
constexpr std::array<const char*, 5> kCatCrySuffixes{"_kitten", "", "_fat", "", "_jb"};
// Cries are heard in the in-animation and the first drawn animation only.
constexpr int kCryLoopCountMax = 1;

int drawPercent() { return engine::randomInt(1, 100); }

template <typename Entry>
const Entry* firstInRange(const std::vector<Entry>& entries, int draw) {
    // Null when the draw lies in no range: rates 30 and 50 take 71 to 100 and 21 to 70, so a draw
    // of 20 finds nothing.
    for (const Entry& entry : entries) {
        if (CatAnimation::isInRange(draw, entry.rangeLow, entry.rangeHigh)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool CatAnimation::isInRange(int value, int min, int max) {
    if (min >= 0 && max >= 0) {
        return min <= value && value <= max;
    }
    if (min >= 0) {
        return value >= min;
    }
    // The lower side is open here: bounds -1 and 5 accept 5 but not 6, while -1 and -1 accept any
    // value.
    return value <= max || max < 0;
}

void CatAnimation::restart(int status, int activeHairballs, double lastTapTime) {
    const int last = static_cast<int>(startList_.size()) - 1;
    // A status past the end takes the last entry: status 2 with two entries gives index 1. An
    // empty list gives -1, which sends the choice to the tables.
    startIndex_ = startList_.empty() ? -1 : std::clamp(status, 0, last);
    playNextAnimation(activeHairballs, lastTapTime);
}

void CatAnimation::playNextAnimation(int activeHairballs, double lastTapTime) {
    if (isLoop_) {
        chooseInLoop();
    } else {
        chooseGroup(activeHairballs, lastTapTime);
        if (currentInfo_ == nullptr) {
            return;  // no table has matched yet: the cat holds its frame
        }
        startGroup();
    }
    if (timeline_ && !currentName_.empty()) {
        timeline_->play(currentName_, true);
    }
}

void CatAnimation::chooseInLoop() {
    const int leave = drawPercent();
    // The count test ensures one pass before leaving. With a rate of 70, draws 71 to 100 leave; an
    // exit request leaves whatever the draw.
    if (loopCount_ >= 1 && (leave > currentInfo_->loopContinueRate || isExitRequest_)) {
        isLoop_ = false;
        currentName_ = currentInfo_->outAnimName;
        isEmotion_ = false;
        return;
    }
    // A draw outside the ranges keeps the current name, so the same animation plays again.
    if (const Anim* anim = firstInRange(currentInfo_->anims, drawPercent())) {
        currentName_ = anim->name;
        isEmotion_ = drawEmotion(*anim);
    }
    ++loopCount_;
}

void CatAnimation::chooseGroup(int activeHairballs, double lastTapTime) {
    if (startIndex_ != -1) {
        currentInfo_ = &startList_[static_cast<std::size_t>(startIndex_)];
        startIndex_ = -1;
        return;
    }
    // Whole seconds: 9.8 counts as 9 and still meets an upper bound of 9.
    const int sinceTap = static_cast<int>(std::trunc(engine::Clock::now() - lastTapTime));
    // The first matching table wins. If none matches, the previous table stays in force, as does
    // the previous group when the draw below finds none.
    for (const Table& table : tables_) {
        if (isInRange(activeHairballs, table.hairballsMin, table.hairballsMax) &&
            isInRange(sinceTap, table.lastTapTimeMin, table.lastTapTimeMax)) {
            currentTable_ = &table;
            break;
        }
    }
    const int draw = drawPercent();
    if (currentTable_ != nullptr) {
        if (const AnimInfo* group = firstInRange(currentTable_->groups, draw)) {
            currentInfo_ = group;
        }
    }
}

void CatAnimation::startGroup() {
    isExitRequest_ = false;
    loopCount_ = 0;
    const AnimInfo& group = *currentInfo_;
    if (!group.inAnimName.empty() && !group.outAnimName.empty()) {
        isLoop_ = true;
        currentName_ = group.inAnimName;
        isEmotion_ = false;
        return;
    }
    // An out-animation alone still makes a loop, entered through the first anim rather than a
    // drawn one. Without an out-animation the first anim plays once and the next call chooses a
    // group again.
    isLoop_ = !group.outAnimName.empty();
    isEmotion_ = false;
    if (!group.anims.empty()) {
        currentName_ = group.anims.front().name;
        isEmotion_ = drawEmotion(group.anims.front());
    }
}

bool CatAnimation::drawEmotion(const Anim& anim) const {
    return anim.emotionRate != 0 && drawPercent() <= anim.emotionRate;
}

// Clearing isLoop_ makes the next playNextAnimation choose a group; the current name, table and
// group are kept.
void CatAnimation::pause() {
    if (timeline_) {
        timeline_->pause();
    }
    isLoop_ = false;
    isExitRequest_ = false;
    isEmotion_ = false;
    loopCount_ = 0;
}

void CatAnimation::updateEmotionNode(engine::Node* emotion) const {
    if (emotion != nullptr) {
        emotion->setVisible(isEmotion_);
    }
}

std::string CatAnimation::cryVoice() const {
    // The count is 0 during the in-animation, 1 in the first drawn one and 2 in the next, which is
    // silent.
    if (loopCount_ > kCryLoopCountMax) {
        return {};
    }
    if (currentName_ == "idol_joy") return "joy";
    if (currentName_ == "idol_relax") return "relax";
    if (currentName_ == "sleep_joy") return "sleep_joy";
    return {};
}

CatAnimation::FrameEventReaction CatAnimation::onFrameEvent(const engine::TimelineFrameEvent& event,
                                                            const engine::Node* catRoot, int catNo) const {
    FrameEventReaction reaction;
    if (event.name == "cry") {
        const std::string voice = cryVoice();
        // The number is checked before it indexes the voice table, which starts at cat 1.
        if (!voice.empty() && catNo >= kCatNoMin && catNo <= GameData::kCatNum) {
            const int voiceType = kCatCryVoiceType[static_cast<std::size_t>(catNo - kCatNoMin)];
            reaction.crySound =
                "sound/se/cat_cry_" + voice + kCatCrySuffixes[static_cast<std::size_t>(voiceType)] + ".wav";
        }
    } else if (event.name == "grooming" && event.node != nullptr && catRoot != nullptr) {
        reaction.isGrooming = true;
        reaction.groomingPoint = catRoot->convertToWorldSpace(event.node->getPosition());
        reaction.groomingInterval =
            currentName_ == "arm_grooming" ? GameData::kGroomingArmInterval : GameData::kGroomingFootInterval;
    }
    return reaction;
}
