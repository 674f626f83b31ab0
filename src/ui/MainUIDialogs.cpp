// The dialog sequencer of the main UI. When the home screen is idle it
// shows the pending event dialogs one after another over one darkened
// background: goods-finished notice, story unlock, review prompt, tutorial
// page; an interstitial is a run of its own without the background. The
// card of a return after a while comes first of all.
//
// A run: background in (steps 14, 1, 4, 7, 10); one or more dialogs (15, 2,
// 5, 8, 11); background out (16, 3, 6, 9, 12); step 0. The interstitial is
// step 13.

#include "ui/MainUILayer.h"

#include "common/Common.h"
#include "model/BoostInducement.h"
#include "model/CatRules.h"
#include "model/GameData.h"
#include "model/ProgressionRules.h"
#include "platform/ADGConnection.h"
#include "ui/AwayCardLayer.h"
#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/SimpleTutorialLayer.h"
#include "util/AudioManager.h"
#include "util/ReviewDialogLayer.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/base/Log.h"
#include "engine/core/Sequence.h"
#include "engine/base/SettingsStore.h"
#include "engine/layout/LayoutReader.h"

#include <string>

namespace {

constexpr int kTutorialLastPage = 4;
constexpr int kFirstReviewedGoods = 2;

bool isReviewDisabled() {
    return engine::SettingsStore::instance().getBool(Common::getKeyIsDisableReviewDialog(), false);
}

} // namespace

// [SECTION] Requests

// The lowest goods that has been made but whose story is still closed.
void MainUILayer::checkStoryUnlock() {
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        if (getGoodsData(goods).level == 0 || getStoryData(goods).isOpen) continue;
        dialogs_.isStoryRequest = true;
        if (!getGoodsData(goods).isFinishNoticeShown) dialogs_.isGoodsFinishRequest = true;
        if (goods >= kFirstReviewedGoods && !isReviewDisabled()) dialogs_.isReviewRequest = true;
        dialogs_.index = goods;
        return;
    }
}

// What the room rolled in for a return after a while; a short absence, or
// one that brought nothing (the floor was full), brings no card.
void MainUILayer::checkAway() {
    if (!rules_ || !rules_->awayReport) return;
    const GameRules::AwayReport report = *rules_->awayReport;
    rules_->awayReport.reset();
    if (report.secondsAway < AwayCardLayer::kLeastSecondsAway || report.hairballs < 1) return;
    dialogs_.away = report;
    dialogs_.isAwayRequest = true;
}

void MainUILayer::checkTutorial() {
    const GameData& data = getGameData();
    bool isDue = false;
    switch (data.tutorialStep) {
    case 0: isDue = true; break;
    case 1: isDue = data.foregroundTapCount >= getTutorialTapCount(); break;
    case 2: isDue = isCanLevelUpCat(0); break;
    case 3: isDue = data.tutorialHairballEmptyCount >= getTutorialHairballEmptyCount(); break;
    case kTutorialLastPage: isDue = getGoodsData(0).level != 0; break;
    default: break;  // every page has been shown
    }
    if (isDue) dialogs_.isTutorialRequest = true;
}

// Clears the first pending request, in the order of a run, and starts its
// step: from the idle home screen the background first (or the
// interstitial), within a run the dialog itself. False when nothing is
// pending.
bool MainUILayer::startFirstRequest(bool isIdle) {
    checkStoryUnlock();
    checkTutorial();
    checkAway();
    const std::pair<bool*, int> order[] = {
        {&dialogs_.isAwayRequest, kDialogStepAwayBG},
        {&dialogs_.isGoodsFinishRequest, kDialogStepGoodsBG}, {&dialogs_.isStoryRequest, kDialogStepStoryBG},
        {&dialogs_.isReviewRequest, kDialogStepReviewBG},     {&dialogs_.isTutorialRequest, kDialogStepTutorialBG},
    };
    for (const auto& [request, backgroundStep] : order) {
        if (!*request) continue;
        *request = false;
        startDialogStep(isIdle ? backgroundStep : backgroundStep + 1);
        return true;
    }
    if (!isIdle || !dialogs_.isInterstitialRequest) return false;
    dialogs_.isInterstitialRequest = false;
    startDialogStep(kDialogStepInterstitial);
    return true;
}

// [SECTION] Steps

void MainUILayer::startDialogStep(int step) {
    // Recorded first: a step whose dialog cannot be shown goes on at once.
    dialogs_.step = step;
    switch (step) {
    case kDialogStepGoodsBG: case kDialogStepStoryBG: case kDialogStepReviewBG: case kDialogStepTutorialBG:
    case kDialogStepAwayBG:
        showDialogBG();
        break;
    case kDialogStepAway: showAwayCard(); break;
    case kDialogStepGoods: showNewGoodsMakeFinishLayer(dialogs_.index); break;
    case kDialogStepStory: showStoryUnLockLayer(dialogs_.index); break;
    case kDialogStepReview: showReviewDialog(); break;
    case kDialogStepTutorial: showTutorial(); break;
    case kDialogStepGoodsClose: case kDialogStepStoryClose: case kDialogStepReviewClose: case kDialogStepTutorialClose:
    case kDialogStepAwayClose:
        closeDialogBG();
        break;
    case kDialogStepInterstitial: showADGInterstitial(); break;
    default: engine::logError("MainUILayer: there is no dialog step " + std::to_string(step)); dialogs_.step = 0;
    }
}

void MainUILayer::advanceDialogStep() {
    switch (dialogs_.step) {
    case kDialogStepGoodsBG: case kDialogStepStoryBG: case kDialogStepReviewBG: case kDialogStepTutorialBG:
    case kDialogStepAwayBG:
        startDialogStep(dialogs_.step + 1);
        break;
    case kDialogStepGoods: case kDialogStepStory: case kDialogStepReview: case kDialogStepTutorial:
    case kDialogStepAway:
        // The background stays while more dialogs are pending.
        if (!startFirstRequest(false)) startDialogStep(dialogs_.step + 1);
        break;
    case kDialogStepGoodsClose: case kDialogStepStoryClose: case kDialogStepReviewClose: case kDialogStepTutorialClose:
    case kDialogStepAwayClose: case kDialogStepInterstitial:
        dialogs_.step = kDialogStepNone;
        break;
    default: break;
    }
}

// [SECTION] The background and the interstitial

void MainUILayer::showDialogBG() {
    if (dialogs_.background) return;
    const engine::RefPtr<engine::Node> background =
        engine::LayoutReader::createNode(Common::getLayoutDirCommon("dialog_bg_layer.csb"));
    if (!background) {  // the reader has said why; the run goes on without it
        advanceDialogStep();
        return;
    }
    addChild(background, kZOrderDialog);
    dialogs_.background = background.get();
    dialogs_.background->setOpacity(0);
    dialogs_.background->runAction(engine::Sequence::create({engine::FadeIn::create(Common::getMenuChangeActionDuration()),
                                                   engine::CallFunc::create([this] { advanceDialogStep(); })}));
}

void MainUILayer::closeDialogBG() {
    if (!dialogs_.background) {
        advanceDialogStep();
        return;
    }
    dialogs_.background->runAction(engine::Sequence::create({engine::FadeOut::create(Common::getMenuChangeActionDuration()),
                                                   engine::CallFunc::create([this] {
                                                       dialogs_.background->removeFromParent();
                                                       dialogs_.background = nullptr;
                                                       advanceDialogStep();
                                                   })}));
}

void MainUILayer::showADGInterstitial() {
    const std::weak_ptr<MainUILayer*> self = self_;
    ADGConnection::initADGInterstitial(Common::getAdIdInterstitial(), 0, 4, 4,
                                       [self](const std::string& message, const std::string&) {
                                           const auto layer = self.lock();
                                           if (!layer || !*layer || message != "ADGInterstitialClose") return;
                                           (*layer)->dialogs_.isInterstitialClosing = true;
                                           (*layer)->dialogs_.interstitialCloseCountdown = kInterstitialCloseFrames;
                                       });
}

void MainUILayer::finishInterstitial() {
    ADGConnection::finishADGInterstitial();
    dialogs_.isInterstitialClosing = false;
    dialogs_.interstitialCloseCountdown = 0;
}

// The interstitial is finished 31 frames after it reported its close.
void MainUILayer::updateInterstitialClose() {
    if (!dialogs_.isInterstitialClosing) return;
    if (dialogs_.interstitialCloseCountdown-- > 0) return;
    finishInterstitial();
    if (dialogs_.step == kDialogStepInterstitial) advanceDialogStep();
}

// [SECTION] The dialogs

void MainUILayer::addDialog(const engine::RefPtr<engine::Node>& dialog) {
    if (!open(dialog, Place::Dialog)) advanceDialogStep();  // nothing to wait for
}

void MainUILayer::showNewGoodsMakeFinishLayer(int goods) {
    getGoodsData(goods).isFinishNoticeShown = true;
    const engine::RefPtr<NewGoodsMakeFinishLayer> notice = NewGoodsMakeFinishLayer::create(goods);
    if (notice) notice->setCloseCallback([this] { advanceDialogStep(); });
    addDialog(notice);
}

void MainUILayer::showStoryUnLockLayer(int story) {
    openStory(story);
    Common::analyticsSendEvent("GameCount", "UnlockStory", std::to_string(arrayIndexToIndex(story)), 1);
    requestSNSBoostInducement();
    const engine::RefPtr<engine::Node> screen = createStoryUnlockScreen(story, [this] { advanceDialogStep(); });
    if (!screen) engine::logWarning("MainUILayer: no story unlock screen for story " + std::to_string(story));
    addDialog(screen);
}

void MainUILayer::showAwayCard() {
    const GameRules::AwayReport& away = dialogs_.away;
    const engine::RefPtr<AwayCardLayer> card = AwayCardLayer::create(away.secondsAway, away.hairballs, away.worth);
    if (card) card->setCloseCallback([this] { advanceDialogStep(); });
    addDialog(card);
}

void MainUILayer::showReviewDialog() {
    const engine::RefPtr<util::ReviewDialogLayer> dialog = util::ReviewDialogLayer::create();
    if (!dialog || !dialog->setup(Common::getLayoutDirLanguage("review_dialog_layer.csb"))) {
        addDialog(nullptr);
        return;
    }
    // The dialog removes itself once the answer has run.
    const auto answer = [this](bool openStore, bool stopAsking) {
        advanceDialogStep();
        if (openStore) openThisGamesStorePage();
        if (stopAsking) engine::SettingsStore::instance().setBool(Common::getKeyIsDisableReviewDialog(), true);
        util::playMenuButtonSE();
    };
    dialog->setResultFuncYes([answer] { answer(true, true); });
    dialog->setResultFuncAgain([answer] { answer(false, false); });
    dialog->setResultFuncNo([answer] { answer(false, true); });
    addDialog(dialog);
}

void MainUILayer::showTutorial() {
    GameData& data = getGameData();
    const engine::RefPtr<SimpleTutorialLayer> page = SimpleTutorialLayer::create(data.tutorialStep);
    if (page) page->setCloseCallback([this] { advanceDialogStep(); });
    // Counted even when the page cannot be shown, so it is not asked for again.
    ++data.tutorialStep;
    addDialog(page);
}
