/*
 * Builds the room from its layouts and keeps it in step with the game data. Building fails only
 * for pieces the room needs: the root, the floor area, the placement nodes, the counter board and
 * the current cat; effects and dreams may be missing, and their null pointers then switch them
 * off. After that, each frame compares the data with what is shown and changes only what differs.
 * Cats are loaded when first needed, and their timelines call back here to choose the next
 * animation, play cries and start grooming.
 */
#include "room/MainRoomLayer.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "engine/base/Log.h"
#include "engine/core/ScaleBy.h"
#include "engine/core/Sequence.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "model/Placement.h"
#include "util/AudioManager.h"
#include "util/StringUtils.h"

#include <cstdio>

namespace {

// The effects' timelines are played by this name, the cleaning effect once and the boost effect in
// a loop.
const char* const kEffectAnimation = "animation";

// The room's layouts (in the common or the language folder).
const char* const kRoomLayout = "main_room_layer.csb";
const char* const kCleaningLayout = "effect_cleaning.csb";
const char* const kBoostLayout = "effect_boost.csb";
const char* const kBalloonLayout = "dream_balloon.csb";
const char* const kOmenLayout = "dream_omen.csb";
const char* const kBoardLayout = "main_kedama_board_layer.csb";
const char* const kBoardIconLayout = "main_kedama_board_icon_layer.csb";
const char* const kCatLayoutPattern = "cat%02d.csb";

// The second number is ignored by a pattern with one placeholder: the cat pattern with 3 gives
// "cat03.csb". Text beyond 63 characters is cut off.
std::string formatted(const char* format, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// A node the room cannot do without; null (one log line) when missing.
engine::Node* requireNode(const engine::Node* parent, const std::string& path, const std::string& where) {
    engine::Node* node = parent ? parent->find(path) : nullptr;
    if (!node) engine::logError("MainRoomLayer: " + where + " has no node \"" + path + "\"");
    return node;
}

// Holds its own references, so a layout that is turned down is released when this goes out of
// scope, provided nothing else has taken it.
struct BuiltLayout {
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::ActionTimeline> timeline;

    // Either half can fail alone (a picture that only the tree or only the
    // timeline names); the room needs both.
    bool isComplete() const { return node && timeline; }
};

// The layout's tree and its timeline, already running on the tree; the
// reader has logged what is wrong when either is missing.
BuiltLayout buildAnimated(const std::string& file) {
    BuiltLayout built{engine::LayoutReader::createNode(file), engine::LayoutReader::createTimeline(file)};
    // A tree without its timeline is returned without running anything; callers test for
    // completeness before using it.
    if (built.isComplete()) built.node->runAction(built.timeline);
    return built;
}

// Effects and the dream's nodes wait hidden until they are needed.
engine::Node* addHidden(engine::Node& parent, const BuiltLayout& built, int zOrder) {
    // Needs a layout with a node, as it is used unchecked. The parent keeps the node alive
    // afterwards, so a plain pointer is enough for the caller.
    built.node->setVisible(false);
    parent.addChild(built.node, zOrder);
    return built.node.get();
}

}  // namespace

// [SECTION] Building

engine::RefPtr<MainRoomLayer> MainRoomLayer::create(GameRules* rules) {
    return engine::createWithInit<MainRoomLayer>(rules);
}

// Drops the pool's references while the layer and its members still exist, ahead of their own
// destruction.
MainRoomLayer::~MainRoomLayer() { hairballs_.getPool().clear(); }

// The order matters: the cat needs the room's cats node, and the hairballs need the room root, the
// floor area and the basket's position. A false return leaves the later steps undone, so neither
// production nor the frame update starts on a half-built room.
bool MainRoomLayer::init(GameRules* rules) {
    if (!GestureLayer::init()) return false;
    rules_ = rules;
    currentCatIndex_ = getGameData().currentCatIndex;
    if (!buildRoom()) return false;
    loadCat(currentCatIndex_);
    // A cat that cannot be used is tolerated in a later change, but not here, where there is no
    // other cat to go on showing.
    if (!cats_[static_cast<std::size_t>(currentCatIndex_)].catRoot) return false;
    // The basket's position in the room root's space, where hairballs fly.
    const engine::Vec2 basket =
        roomRoot_->convertToNodeSpace(countBasket_->getParent()->convertToWorldSpace(countBasket_->getPosition()));
    hairballs_.init(rules_, {this, roomRoot_, basket}, hairballArea_,
                    [this](const RoomHairballs::Arrival& arrival) { onHairballArrived(arrival); });
    hairballs_.loadHairballs();
    initDreamState();
    updatePlacementObjects();
    restartCatAnimation();
    hairballs_.resumeHairballs();
    setMultiTouchEnabled(false);
    setPinchEnabled(false);
    hairballs_.startAutomaticProduction();
    scheduleUpdate();
    return true;
}

// Has to name the same files from the same folders as the build steps below. Only the current cat
// is listed; the others are read when a change brings them on.
std::vector<std::string> MainRoomLayer::contentLayouts() {
    const int catNo = catArrayIndexToCatNo(getGameData().currentCatIndex);
    return {Common::getLayoutDirCommon(kRoomLayout),           Common::getLayoutDirCommon(kCleaningLayout),
            Common::getLayoutDirCommon(kBoostLayout),          Common::getLayoutDirCommon(kBalloonLayout),
            Common::getLayoutDirCommon(kOmenLayout),           Common::getLayoutDirLanguage(kBoardLayout),
            Common::getLayoutDirLanguage(kBoardIconLayout),    Common::getLayoutDirCommon(formatted(kCatLayoutPattern, catNo))};
}

std::vector<std::string> MainRoomLayer::contentAtlases() { return {RoomHairballs::kAtlas}; }

bool MainRoomLayer::buildRoom() {
    const std::string file = Common::getLayoutDirCommon(kRoomLayout);
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return false;
    addChild(root);
    roomRoot_ = root.get();
    const engine::Node* area = requireNode(roomRoot_, "//hairball_area", file);
    if (!area) return false;
    // Read once and kept: the pool's landing points and the key's sweep both work from this
    // rectangle.
    hairballArea_ = area->getBoundingBox();
    if (!buildPlacementNodes()) return false;
    catsNode_ = requireNode(roomRoot_, "//cats", file);
    if (!catsNode_) return false;
    // The cats are ordered as if they stood 16 points higher than they do.
    catsNode_->setLocalZOrder(calcZOrder(catsNode_->getPosition() + engine::Vec2(0.0f, 16.0f)));
    // Effects and dreams report success even when left out, so only the counter board can make
    // this fail.
    return buildEffects() && buildDream() && buildCounterBoard();
}

bool MainRoomLayer::buildPlacementNodes() {
    for (int place = 0; place < GameData::kPlacementPlaceNum; ++place) {
        for (int object = 0; object < GameData::kGoodsNum; ++object) {
            // Pairs that do not exist get no node, so readers of the table must expect null. A
            // pair that exists but has no node in the layout stops the room from being built.
            if (!isExistPlacementObject(place, object)) continue;
            engine::Node* node = requireNode(roomRoot_, getPlacementNodeName(place, object), kRoomLayout);
            if (!node) return false;
            // All objects start hidden; updatePlacementObjects shows the chosen one of each place.
            node->setVisible(false);
            placementNodes_[static_cast<std::size_t>(place)][static_cast<std::size_t>(object)] = node;
        }
    }
    return true;
}

// An effect or the dream whose layout cannot be used is left out (the
// layout's reader said why): the room plays on without that piece.
bool MainRoomLayer::buildEffects() {
    BuiltLayout cleaning = buildAnimated(Common::getLayoutDirCommon(kCleaningLayout));
    BuiltLayout boost = buildAnimated(Common::getLayoutDirCommon(kBoostLayout));
    if (cleaning.isComplete()) {
        cleaningEffect_ = addHidden(*roomRoot_, cleaning, kZOrderCleaningEffect);
        cleaningTimeline_ = cleaning.timeline;
        // The effect is played once for each cleared floor, and its last frame puts it away again.
        // The boost effect has no such step, as it loops until the boost ends.
        cleaningTimeline_->setLastFrameCallFunc([this] { cleaningEffect_->setVisible(false); });
    }
    if (boost.isComplete()) {
        boostEffect_ = addHidden(*roomRoot_, boost, kZOrderBoostEffect);
        boostTimeline_ = boost.timeline;
    }
    return true;
}

bool MainRoomLayer::buildDream() {
    const std::string balloonFile = Common::getLayoutDirCommon(kBalloonLayout);
    BuiltLayout balloon = buildAnimated(balloonFile);
    BuiltLayout omen = buildAnimated(Common::getLayoutDirCommon(kOmenLayout));
    // Each search runs only when the one before it found something, so one missing node does not
    // log a second error for its child.
    engine::Node* frame = balloon.node ? requireNode(balloon.node.get(), "balloon_1", balloonFile) : nullptr;
    engine::Node* picture = frame ? requireNode(frame, "image", balloonFile) : nullptr;
    // Dreams are all or nothing: nothing is stored until both layouts and the picture are there. A
    // null dreamBalloon_ therefore means no dreams at all, which is what initDreamState and update
    // test.
    if (!balloon.isComplete() || !omen.isComplete() || !picture) {
        engine::logWarning("MainRoomLayer: the room goes on without dreams");
        return true;
    }
    dreamBalloon_ = addHidden(*roomRoot_, balloon, kZOrderDreamBalloon);
    balloonTimeline_ = balloon.timeline;
    balloonTimeline_->setLastFrameCallFunc([this] { dreamCycle_.onBalloonAnimationEnd(); });
    balloonPictureFrame_ = frame;
    balloonPicture_ = picture;
    dreamOmen_ = addHidden(*roomRoot_, omen, kZOrderDreamOmen);
    omenTimeline_ = omen.timeline;
    return true;
}

bool MainRoomLayer::buildCounterBoard() {
    const std::string boardFile = Common::getLayoutDirLanguage(kBoardLayout);
    engine::Node* boardNode = requireNode(roomRoot_, "board_node", kRoomLayout);
    const engine::RefPtr<engine::Node> board = engine::LayoutReader::createNode(boardFile);
    if (!boardNode || !board) return false;
    boardNode->addChild(board);
    // The cast gives null both when the child is missing and when it is not a text, so one message
    // covers both cases.
    countText_ = dynamic_cast<engine::Text*>(board->getChildByName("text_count_num"));
    if (!countText_) {
        engine::logError("MainRoomLayer: " + boardFile + " has no text \"text_count_num\"");
        return false;
    }

    const std::string iconFile = Common::getLayoutDirLanguage(kBoardIconLayout);
    const engine::RefPtr<engine::Node> icon = engine::LayoutReader::createNode(iconFile);
    if (!icon) return false;
    roomRoot_->addChild(icon, kZOrderBoardIcon);
    countBasket_ = icon->getChildByName("count_basket");
    if (!countBasket_) {
        engine::logError("MainRoomLayer: " + iconFile + " has no node \"count_basket\"");
        return false;
    }
    // Needs the text and the basket, so it comes after both. The count is written through it
    // straight away and does not wait for the first frame.
    countFit_ = util::AmountFit::besideBasket(*countText_, countBasket_, board->getChildByName("board"));
    updateHairballCount();
    return true;
}

// [SECTION] Cats

void MainRoomLayer::loadCat(int catIndex) {
    // An index outside the table throws here instead of reaching a wrong cat.
    CatInfo& cat = cats_.at(static_cast<std::size_t>(catIndex));
    if (cat.catRoot || cat.unusable) return;
    // Until it is complete, the cat counts as unusable: its file is read
    // (and its error said) once.
    cat.unusable = true;
    const int catNo = catArrayIndexToCatNo(catIndex);
    const std::string file = Common::getLayoutDirCommon(formatted(kCatLayoutPattern, catNo));
    BuiltLayout built = buildAnimated(file);
    if (!built.isComplete()) return;
    engine::Node* root = requireNode(built.node.get(), "cat_root", file);
    engine::Node* dreamPoint = root ? requireNode(root, "dream_point", file) : nullptr;
    engine::Node* omenPoint = root ? requireNode(root, "dream_omen_point", file) : nullptr;
    engine::Node* tapArea = root ? requireNode(root, "tap_area", file) : nullptr;
    if (!dreamPoint || !omenPoint || !tapArea) return;
    // The tree joins the room only after all its points were found, so a cat that fails never
    // appears.
    catsNode_->addChild(built.node);
    cat.unusable = false;
    cat.catRoot = root;
    cat.emotion = root->getChildByName("emotion");
    cat.dreamPoint = dreamPoint;
    cat.dreamOmenPoint = omenPoint;
    cat.tapArea = tapArea;
    cat.baseScale = root->getScale();
    // These callbacks act on the current cat, not on the one whose timeline calls. That works
    // because changeCat pauses the timeline of the cat it hides; a hidden one left running would
    // drive the shown cat's animation.
    built.timeline->setFrameEventCallFunc([this](const engine::TimelineFrameEvent& e) { onCatFrameEvent(e); });
    built.timeline->setLastFrameCallFunc([this] { onCatAnimationEnd(); });
    cat.animation.loadParameters(CatAnimation::parameterFileName(catNo));
    cat.animation.setTimeline(built.timeline);
}

void MainRoomLayer::changeCat() {
    const int oldIndex = currentCatIndex_;
    const int newIndex = getGameData().currentCatIndex;
    if (oldIndex == newIndex) return;
    // A cat whose layout cannot be used never comes on: the room keeps the
    // one it shows (the layout's reader said why).
    loadCat(newIndex);
    // The current index stays on the old cat, so a later call comes back here; loadCat then
    // returns at once for the unusable cat without reading its file again.
    if (!cats_.at(static_cast<std::size_t>(newIndex)).catRoot) return;
    CatInfo& old = cats_.at(static_cast<std::size_t>(oldIndex));
    if (old.catRoot) old.catRoot->setVisible(false);
    if (old.emotion) old.emotion->setVisible(false);
    old.animation.pause();
    // Grooming belongs to the cat that is leaving, so it ends before the new one takes over.
    hairballs_.stopGrooming();
    // Must change before restartCatAnimation, which works on the current cat.
    currentCatIndex_ = newIndex;
    CatInfo& shown = cats_.at(static_cast<std::size_t>(newIndex));
    if (shown.catRoot) shown.catRoot->setVisible(true);
    // A cat shown earlier was paused when it left, so its timeline has to be set going again.
    if (shown.animation.getTimeline()) shown.animation.getTimeline()->resume();
    restartCatAnimation();
    // A dream still waiting is ended through its timeout, as it was waiting with the old cat.
    if (getDreamState() == kDreamStateWait) requestDreamState(kDreamStateTimeout);
    if (dreamOmen_) dreamOmen_->setVisible(false);
}

void MainRoomLayer::restartCatAnimation() {
    CatInfo& cat = currentCat();
    cat.animation.restart(getCatData(currentCatIndex_).status, hairballs_.getPool().countActive(),
                          getGameData().gameRulesData.lastTapTime);
    // Follows the choice of animation, so that the emotion node is brought in line with the new
    // one and not the last.
    cat.animation.updateEmotionNode(cat.emotion);
}

// Runs on the last frame of each animation and starts the next, so the cat keeps moving without
// help from update.
void MainRoomLayer::onCatAnimationEnd() {
    CatInfo& cat = currentCat();
    cat.animation.playNextAnimation(hairballs_.getPool().countActive(), getGameData().gameRulesData.lastTapTime);
    cat.animation.updateEmotionNode(cat.emotion);
}

void MainRoomLayer::onCatFrameEvent(const engine::TimelineFrameEvent& frame) {
    const CatInfo& cat = currentCat();
    const CatAnimation::FrameEventReaction reaction =
        cat.animation.onFrameEvent(frame, cat.catRoot, catArrayIndexToCatNo(currentCatIndex_));
    // Most frames need no sound; an empty name means that there is none to play.
    if (!reaction.crySound.empty()) util::AudioManager::instance().playSE(reaction.crySound, false);
    if (reaction.isGrooming) {
        // Hairballs fly in the room root's space, so the point is converted before it is handed
        // on.
        hairballs_.startGroomingHairballs(roomRoot_->convertToNodeSpace(reaction.groomingPoint),
                                          reaction.groomingInterval);
    }
}

// [SECTION] Dreams

void MainRoomLayer::initDreamState() {
    if (!dreamBalloon_) return;  // the room goes on without dreams
    auto* picture = dynamic_cast<engine::Sprite*>(balloonPicture_);
    if (!picture) engine::logWarning("MainRoomLayer: the dream balloon's \"image\" is not a sprite; it keeps its picture");
    // The points are looked up on each call and not stored, so after a change of cat the dream
    // uses the points of the cat now shown. A null picture is passed on when the node is not a
    // sprite.
    dreamCycle_.init(rules_, {dreamBalloon_, balloonTimeline_, picture, dreamOmen_, omenTimeline_}, [this] {
        const CatInfo& cat = currentCat();
        return DreamCycle::CatPoints{cat.dreamPoint, cat.dreamOmenPoint};
    });
}

// [SECTION] Placement, counter, effects

engine::Node* MainRoomLayer::getPlacementNode(int place, int object) const {
    // Gives null for indices outside the table as well as for pairs without a node.
    if (place < 0 || place >= GameData::kPlacementPlaceNum || object < 0 || object >= GameData::kGoodsNum) {
        return nullptr;
    }
    return placementNodes_[static_cast<std::size_t>(place)][static_cast<std::size_t>(object)];
}

void MainRoomLayer::updatePlacementObjects() {
    for (int place = 0; place < GameData::kPlacementPlaceNum; ++place) {
        const int chosen = getPlacementObjectIndex(place);
        int& shown = shownPlacement_[static_cast<std::size_t>(place)];
        // Places whose choice is unchanged are skipped, so most frames touch no node.
        if (chosen == shown) continue;
        shown = chosen;
        for (int object = 0; object < GameData::kGoodsNum; ++object) {
            engine::Node* node = placementNodes_[static_cast<std::size_t>(place)][static_cast<std::size_t>(object)];
            // Going from object 0 to object 2 hides 0 and shows 2. A choice that matches no object
            // hides everything in that place.
            if (node) node->setVisible(object == chosen);
        }
    }
}

// The text is remade only when the balance changed: a balance of many
// thousand digits costs its conversion once, not every frame.
void MainRoomLayer::updateHairballCount() {
    const InfInt& balance = getGameData().currentHoldProduction;
    // Before the first showing there is nothing to compare with, so even a balance of zero is
    // written once.
    if (shownBalance_ && *shownBalance_ == balance) return;
    shownBalance_ = balance;
    countFit_.show(util::toCommaValueStr(balance.toString()));
}

void MainRoomLayer::update(float dt) {
    GestureLayer::update(dt);
    if (dreamBalloon_) dreamCycle_.update(dt);
    updatePlacementObjects();
    updateHairballCount();
    updateBoostEffect();
    // Gives the held key its repeated taps and the sweep its next points. Pressing a key also
    // calls this directly, so the first tap or point does not wait for the next frame.
    updateKeys();
}

// With reduced motion the glow holds still on the effect's first frame: no
// pulse, no sparkles rising.
void MainRoomLayer::updateBoostEffect() {
    if (!boostTimeline_) return;
    const bool boosting = getGameData().gameRulesData.isBoost;
    const bool animated = boosting && !isReducedMotion();
    if (boostEffect_->isVisible() != boosting) {
        boostEffect_->setVisible(boosting);
        // Covers a boost that begins with reduced motion on, when the timeline is not playing and
        // the branches below would leave it at whatever frame it last had.
        if (boosting && !animated) boostTimeline_->gotoFrameAndPause(0);
    }
    // The test for playing keeps the loop from being started afresh on every frame.
    if (animated && !boostTimeline_->isPlaying()) {
        boostTimeline_->play(kEffectAnimation, true);
    } else if (!animated && boostTimeline_->isPlaying()) {
        // Reached when the boost ends, and also when reduced motion is switched on during one; in
        // that case the effect stays visible but still.
        boostTimeline_->gotoFrameAndPause(0);
    }
}

void MainRoomLayer::onHairballArrived(const RoomHairballs::Arrival& arrival) {
    // The basket's hop on each arrival is left out with reduced motion.
    if (!isReducedMotion() && countBasket_->getNumberOfRunningActions() == 0) {
        // Grows to 1.3 times the size and shrinks back by the same factor. Starting only from a
        // still basket keeps arrivals in quick succession from piling one hop on another.
        auto bounce = engine::ScaleBy::create(0.03f, 1.3f);
        countBasket_->runAction(engine::Sequence::create({bounce, bounce->reverse()}));
    }
    if (arrival.isFloorClear) startFloorEffectCleaning();
}

void MainRoomLayer::startFloorEffectCleaning() {
    if (!cleaningTimeline_) return;
    // Shown before playing, because the last run's final frame hid it.
    cleaningEffect_->setVisible(true);
    cleaningTimeline_->play(kEffectAnimation, false);
}

std::string MainRoomLayer::getDescription() const {
    const CatInfo& cat = currentCat();
    const engine::ActionTimeline* timeline = cat.animation.getTimeline().get();
    char animation[128];
    // Without a timeline the frames read 0/0. A long animation name is cut to fit the buffer.
    std::snprintf(animation, sizeof animation, "catAnim: %4d/%4d %2d %s%s", timeline ? timeline->getCurrentFrame() : 0,
                  timeline ? timeline->getEndFrame() : 0, cat.animation.getLoopCount(),
                  cat.animation.getCurrentName().c_str(), cat.animation.isEmotion() ? "(emotion)" : "");
    return hairballs_.getDescription() + "\n" + animation;
}
