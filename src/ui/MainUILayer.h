#pragma once
// The heads-up display over the room: the tab bar (home, cats, goods,
// memo) with its new marks, the balance board, the two share buttons, the
// boost offer banners, and the host of the three menus that slide in above
// the room. Every frame it brings in a pending menu, refreshes the balance
// and the marks, finishes goods whose making is over, and, when the home
// screen is idle, runs its dialog sequencer: the pending event dialogs one
// after another over a darkened background, or an interstitial on its own.
//
// The code is cut by subject: MainUILayer.cpp (building, buttons, menus,
// the frame), MainUIDialogs.cpp (the sequencer and its dialogs),
// MainUIShare.cpp (sharing and the share text) and MainUIKeys.cpp (the
// keys that play: the cat, the sweep, the tabs).

#include "ui/CreditLayer.h"
#include "ui/MainUIScreens.h"
#include "ui/TapStockGauge.h"

#include "room/GameRules.h"
#include "model/InfInt.h"
#include "util/AmountFit.h"
#include "util/ScreenButtons.h"

#include "engine/core/BackButton.h"
#include "engine/core/Layer.h"
#include "engine/core/PlayKeys.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}

class MainRoomLayer;

class MainUILayer : public engine::Layer {
public:
    // Drawing depths of the layer's children.
    // Seconds at home, idle, before the credits are read ahead, and the
    // share of a frame they may take then.
    static constexpr float kSecondsBeforePreparing = 3.0f;
    static constexpr double kPreparingSecondsPerFrame = 0.004;
    static constexpr int kZOrderBanner = 0;
    static constexpr int kZOrderMenu = 0;
    static constexpr int kZOrderTabBar = 1;
    static constexpr int kZOrderBoard = 1;
    static constexpr int kZOrderDialog = 2;
    // How far a menu slides, and how long after the interstitial's close
    // message it is finished.
    static constexpr float kMenuSlideDistance = 160.0f;
    static constexpr int kInterstitialCloseFrames = 30;

    // Dialog steps of the sequencer; 0 means no run is under way.
    enum DialogStep {
        kDialogStepNone = 0,
        kDialogStepGoodsBG = 1, kDialogStepGoods = 2, kDialogStepGoodsClose = 3,
        kDialogStepStoryBG = 4, kDialogStepStory = 5, kDialogStepStoryClose = 6,
        kDialogStepReviewBG = 7, kDialogStepReview = 8, kDialogStepReviewClose = 9,
        kDialogStepTutorialBG = 10, kDialogStepTutorial = 11, kDialogStepTutorialClose = 12,
        kDialogStepInterstitial = 13,
        kDialogStepAwayBG = 14, kDialogStepAway = 15, kDialogStepAwayClose = 16,
    };

    static engine::RefPtr<MainUILayer> create(GameRules* rules);
    // The layouts the main UI builds at once, and those of the first
    // dialogs of a new game, for the logo to load ahead.
    static std::vector<std::string> contentLayouts();
    ~MainUILayer() override;

    // False only when the engine's layer cannot be set up; a layout or node
    // that is missing is logged and its part of the display left out.
    bool init(GameRules* rules);
    void setRoom(MainRoomLayer* room) { room_ = room; }
    void update(float dt) override;
    // It answers the play keys (engine::PlayKeys) while in the scene.
    void onEnter() override;
    void onExit() override;

    // [SECTION] Where things are shown (MainUILayer.cpp)
    enum class Place {
        Menu,    // among the main UI's children, below the tab bar
        Dialog,  // among its children, above the tab bar and the board
        Screen,  // over the whole main UI: in its parent, above it
    };
    // The one opener of the main UI: puts every menu, event dialog and full
    // screen (those the menus open, through the opener each menu is given)
    // in its place. False when there is nothing to show (its maker has said
    // why) or no place for it (logged).
    bool open(const engine::RefPtr<engine::Node>& node, Place place);

    // [SECTION] Menus and tabs (MainUILayer.cpp)
    // None is the home screen.
    void setMenu(const HostedMenu& next, bool showBoard, bool showOffers);
    void nextMenu();
    HostedMenu getMenuLayer(int index);
    void selectTabButton(engine::Button* button);
    void refreshCountText();

    // [SECTION] Dialog sequencer (MainUIDialogs.cpp)
    void startDialogStep(int step);
    void advanceDialogStep();
    void checkStoryUnlock();
    void checkTutorial();
    void checkAway();
    void showDialogBG();
    void closeDialogBG();
    void showADGInterstitial();
    void showNewGoodsMakeFinishLayer(int goods);
    void showStoryUnLockLayer(int story);
    void showAwayCard();
    void showReviewDialog();
    void showTutorial();

    // [SECTION] Sharing (MainUIShare.cpp)
    // "snsTextHome" with the balance, at most 127 bytes.
    std::string makeShareText() const;

    // [SECTION] Play keys (MainUIKeys.cpp)
    // The cat's tap and the sweep act on the home screen with nothing over
    // it; a tab key is a tap on its tab (the tabs in order: home, cats,
    // goods, notebook), which a dialog or screen over it takes as it takes
    // a finger's. True when the key did something.
    bool pressPlayKey(engine::PlayKey key);
    // The home screen shows, no menu comes or goes, and no dialog or screen
    // is over it.
    bool isHomeScreenIdle() const;

    // [SECTION] For the game scene and tests
    int getDialogStep() const { return dialogs_.step; }
    int getDialogIndex() const { return dialogs_.index; }
    const HostedMenu& getCurrentMenu() const { return currentMenu_; }
    const HostedMenu& getPendingMenu() const { return pendingMenu_; }
    bool isChangingMenu() const { return isChangingMenu_; }
    bool isShareBoostPending() const { return isShareBoostPending_; }
    engine::Button* getSelectedTab() const { return selectedTab_; }
    engine::Node* getBoard() const { return board_; }
    engine::Node* getDialogBG() const { return dialogs_.background; }
    engine::Node* getAdBoostBanner() const { return adBoostBanner_; }
    engine::Node* getShareBoostBanner() const { return shareBoostBanner_; }
    engine::Text* getCountText() const { return countText_; }

    // Whether the credits have been read ahead (at home, idle).
    bool areCreditsReadAhead() const { return credits_.isDone(); }

private:
    // The main UI is always built with its rules.
    using engine::Layer::init;

    // [SECTION] Building (MainUILayer.cpp)
    engine::Node* addLayout(const std::string& fileName, int zOrder);
    // Finds the button anywhere in the layout and routes its accepted
    // releases to `handler`; null (logged) when the layout lacks it. Tabs
    // are also ignored while a menu changes.
    engine::Button* wireButton(engine::Node* layout, const std::string& name,
                               void (MainUILayer::*handler)(engine::Button*), bool isTab);
    void wireTabs(engine::Node* tabBar);
    void onCatTab(engine::Button* tab);
    void onGoodsTab(engine::Button* tab);
    void onMemoTab(engine::Button* tab);
    void onHomeTab(engine::Button* tab);
    // Escape while a menu is shown or coming: the home tab's press.
    bool onBackButton();
    void onBoostButton(engine::Button* button);
    // [SECTION] Play keys (MainUIKeys.cpp)
    bool tapTab(int index);
    int selectedTabIndex() const;
    void stopRoomKeysWhenCovered();
    void countInterstitialFrequency();
    void updateOfferBanners();
    void updateGauge();
    void finishMadeGoods();
    void updateInterstitialClose();
    void prepareCreditsWhileIdle(float dt);
    // No menu is up or asked for, and no dialog or screen covers the room
    // (a menu may still be sliding away, a back handler still registered).
    bool isNothingOverHome() const;

    // [SECTION] Sequencer helpers (MainUIDialogs.cpp)
    bool startFirstRequest(bool isIdle);
    void addDialog(const engine::RefPtr<engine::Node>& dialog);
    void finishInterstitial();

    // [SECTION] Sharing (MainUIShare.cpp)
    void onTwitterButton(engine::Button* button);
    void onFacebookButton(engine::Button* button);
    void share(bool twitter);

    GameRules* rules_ = nullptr;
    void freezeRoomWhileCovered();
    MainRoomLayer* room_ = nullptr;
    // The screens up that cover the room (the notebook's pages): while there
    // is one, the room is drawn frozen.
    std::vector<engine::RefPtr<engine::Node>> roomCovers_;
    engine::Text* countText_ = nullptr;
    util::AmountFit countFit_;  // keeps countText_ inside the board
    std::optional<InfInt> shownBalance_; // what countText_ shows, written out only when it changes
    util::ScreenButtons buttons_;
    HostedMenu currentMenu_;
    HostedMenu pendingMenu_;
    std::array<HostedMenu, kMenuCount> menuCache_;
    engine::Button* selectedTab_ = nullptr;
    engine::Button* homeTab_ = nullptr;
    std::array<engine::Button*, 4> tabs_{};  // home, cats, goods, notebook
    // Held while a menu is shown or coming; the home screen answers no Escape.
    engine::BackButton::Registration menuBack_;
    engine::Node* board_ = nullptr;
    engine::Node* adBoostBanner_ = nullptr;
    engine::Node* shareBoostBanner_ = nullptr;
    engine::Node* offerBalloon_ = nullptr;
    TapStockGauge gauge_;
    engine::Node* catNewMark_ = nullptr;
    engine::Node* goodsNewMark_ = nullptr;
    bool showBoard_ = false;
    bool showOffers_ = false;
    bool isShareBoostPending_ = false;
    // Read ahead at home once the room has stood a while, a step a frame.
    CreditLayer::Preparation credits_;
    float idleAtHome_ = 0;

    // The dialog sequencer's state, all of it (MainUIDialogs.cpp).
    struct DialogSequence {
        // What waits to be shown, in the order of a run.
        bool isGoodsFinishRequest = false;
        bool isStoryRequest = false;
        bool isReviewRequest = false;
        bool isTutorialRequest = false;
        bool isAwayRequest = false;
        GameRules::AwayReport away;  // what the card of the return tells
        bool isInterstitialRequest = false;
        int step = kDialogStepNone;
        // The goods or story the run's dialogs are about.
        int index = -1;
        // The darkened background of a run; null between runs.
        engine::Node* background = nullptr;
        // The interstitial reported its close; it is finished when the
        // countdown of frames runs out.
        bool isInterstitialClosing = false;
        int interstitialCloseCountdown = 0;
    };
    DialogSequence dialogs_;

    bool isChangingMenu_ = false;

    // Handed to the ad and share bridges, which may call back after this
    // layer is gone: they act only while it is still set.
    std::shared_ptr<MainUILayer*> self_;
};
