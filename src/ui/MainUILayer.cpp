#include "ui/MainUILayer.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "model/GoodsRules.h"
#include "model/NewIcon.h"
#include "room/GameRules.h"
#include "room/MainRoomLayer.h"
#include "util/AudioManager.h"
#include "util/BoostInducementNode.h"
#include "util/ButtonAnimation.h"
#include "util/ModalScreen.h"
#include "util/MotionActions.h"
#include "util/StringUtils.h"

#include "engine/core/CallFunc.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/base/Log.h"
#include "engine/core/MoveTo.h"
#include "engine/core/Sequence.h"
#include "engine/base/SettingsStore.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLevelUpSound = "sound/se/levelup.wav";
constexpr const char* kBoardLayout = "kedama_board_layer.csb";
constexpr const char* kShareLayout = "main_sns_layer.csb";
constexpr const char* kAdBoostLayout = "boost_banner1_layer.csb";
constexpr const char* kShareBoostLayout = "boost_sns_layer.csb";
constexpr const char* kTabBarLayout = "main_ui_layer.csb";
constexpr const char* kGaugeLayout = "tap_stock_gauge_layer.csb";
constexpr float kSelectedTabLift = 5.0f;
constexpr float kSelectedTabScale = 1.1f;

// Takes null, so callers need no check of their own for a layout or mark that failed to load.
void setNodeVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

engine::RefPtr<MainUILayer> MainUILayer::create(GameRules* rules) { return engine::createWithInit<MainUILayer>(rules); }

std::vector<std::string> MainUILayer::contentLayouts() {
    std::vector<std::string> layouts;
    for (const char* name : {kBoardLayout, kShareLayout, kAdBoostLayout, kShareBoostLayout, kTabBarLayout, kGaugeLayout,
                             "simple_tutorial_layer.csb"}) {
        layouts.push_back(Common::getLayoutDirLanguage(name));
    }
    layouts.push_back(Common::getLayoutDirCommon("dialog_bg_layer.csb"));
    return layouts;
}

MainUILayer::~MainUILayer() {
    // Writes null through the shared pointer, so that holders of a copy see the layer is gone;
    // dropping this layer's own share would leave them a dangling address. self_ is still empty if
    // init stopped at Layer::init.
    if (self_) *self_ = nullptr;
}

// [SECTION] Building

bool MainUILayer::init(GameRules* rules) {
    if (!Layer::init()) return false;
    rules_ = rules;
    self_ = std::make_shared<MainUILayer*>(this);

    board_ = addLayout(kBoardLayout, kZOrderBoard);
    setNodeVisible(board_, false);
    engine::Node* shareLayer = addLayout(kShareLayout, kZOrderBanner);
    adBoostBanner_ = addLayout(kAdBoostLayout, kZOrderBanner);
    if (adBoostBanner_) {
        offerBalloon_ = adBoostBanner_->getChildByName("hukidashi_root");
        if (!offerBalloon_) engine::logError("MainUILayer: boost_banner1_layer.csb has no node \"hukidashi_root\"");
        wireButton(adBoostBanner_, "button_boost", &MainUILayer::onBoostButton, false);
        util::setRecursiveButtonAnimation(adBoostBanner_);
    }
    shareBoostBanner_ = addLayout(kShareBoostLayout, kZOrderBanner);
    if (engine::Node* gauge = addLayout(kGaugeLayout, kZOrderBanner)) {
        gauge_.bind(*gauge, Common::getLayoutDirLanguage(kGaugeLayout));
    }
    engine::Node* tabBar = addLayout(kTabBarLayout, kZOrderTabBar);
    // Offers show only on the home screen, which setMenu below opens.
    setNodeVisible(adBoostBanner_, false);
    setNodeVisible(shareBoostBanner_, false);
    util::setRecursiveButtonAnimation(tabBar);
    util::setRecursiveButtonAnimation(shareLayer);
    setMenu({}, false, true);
    if (tabBar) wireTabs(tabBar);
    if (board_) {
        countText_ = dynamic_cast<engine::Text*>(board_->find("//text_count_num"));
        if (!countText_) engine::logError("MainUILayer: kedama_board_layer.csb has no text \"text_count_num\"");
    }
    if (countText_) countFit_ = util::AmountFit::besideBasket(*countText_, board_->find("//basket"), board_->find("//board"));
    shownBalance_.reset();
    refreshCountText();
    if (shareLayer) {
        wireButton(shareLayer, "button_facebook", &MainUILayer::onFacebookButton, false);
        wireButton(shareLayer, "button_twitter", &MainUILayer::onTwitterButton, false);
    }
    menuCache_ = {};
    scheduleUpdate();
    return true;
}

// The local reference ends on return, so the raw pointer handed back relies on the node staying a
// child of this layer.
engine::Node* MainUILayer::addLayout(const std::string& fileName, int zOrder) {
    const engine::RefPtr<engine::Node> layout = engine::LayoutReader::createNode(Common::getLayoutDirLanguage(fileName));
    if (!layout) return nullptr;  // the reader has said why
    addChild(layout, zOrder);
    return layout.get();
}

engine::Button* MainUILayer::wireButton(engine::Node* layout, const std::string& name,
                                        void (MainUILayer::*handler)(engine::Button*), bool isTab) {
    auto* button = dynamic_cast<engine::Button*>(layout->find("//" + name));
    if (!button) {
        engine::logError("MainUILayer: a layout of the main UI has no button \"" + name + "\"");
        return nullptr;
    }
    buttons_.route(button, [this, button, handler, isTab] {
        if (isTab && isChangingMenu_) return;
        (this->*handler)(button);
    });
    return button;
}

void MainUILayer::wireTabs(engine::Node* tabBar) {
    engine::Button* home = wireButton(tabBar, "button_home", &MainUILayer::onHomeTab, true);
    engine::Button* cat = wireButton(tabBar, "button_cat", &MainUILayer::onCatTab, true);
    engine::Button* goods = wireButton(tabBar, "button_item", &MainUILayer::onGoodsTab, true);
    engine::Button* memo = wireButton(tabBar, "button_memo", &MainUILayer::onMemoTab, true);
    tabs_ = {home, cat, goods, memo};
    catNewMark_ = cat ? cat->getChildByName("new_icon_cat") : nullptr;
    goodsNewMark_ = goods ? goods->getChildByName("new_icon_item") : nullptr;
    if (cat && !catNewMark_) engine::logError("MainUILayer: button_cat has no child \"new_icon_cat\"");
    if (goods && !goodsNewMark_) engine::logError("MainUILayer: button_item has no child \"new_icon_item\"");
    homeTab_ = home;
    if (home) selectTabButton(home);
    setNodeVisible(catNewMark_, isExistNewCat());
    setNodeVisible(goodsNewMark_, isExistNewGoods());
}

// [SECTION] Buttons

void MainUILayer::onCatTab(engine::Button* tab) {
    setMenu(getMenuLayer(kMenuCat), true, false);
    selectTabButton(tab);
    util::playMenuButtonSE();
}

void MainUILayer::onGoodsTab(engine::Button* tab) {
    setMenu(getMenuLayer(kMenuGoods), true, false);
    selectTabButton(tab);
    util::playMenuButtonSE();
}

void MainUILayer::onMemoTab(engine::Button* tab) {
    // Unlike the cat and goods menus, this one is shown without the balance board.
    setMenu(getMenuLayer(kMenuGame), false, false);
    selectTabButton(tab);
    util::playMenuButtonSE();
}

void MainUILayer::onHomeTab(engine::Button* tab) {
    // This only starts the menu's departure. An interstitial requested at the end of this handler
    // still waits, because update starts no dialog until the slide has ended and currentMenu_ is
    // empty.
    setMenu({}, false, true);
    selectTabButton(tab);
    if (room_) room_->changeCat();
    util::playMenuButtonSE();
    countInterstitialFrequency();
}

// Ignored, as the home tab is, while a menu slides; still taken, so the
// press goes no further.
bool MainUILayer::onBackButton() {
    if (homeTab_ && !isChangingMenu_) onHomeTab(homeTab_);
    return true;
}

// Every fifth return home asks for an interstitial, the first of them the
// fifth after installation (the very first return, with nothing to offer,
// once asked for one: the card of a return after a while has its place);
// while a boost offer shows none is asked for and the counter keeps falling
// until the offer ends.
void MainUILayer::countInterstitialFrequency() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::string key = Common::getKeyInterstitialLoadCount();
    const int count = store.getInteger(key, Common::getInterstitialLoadCountAtInstall());
    if (count <= 1 && getGameData().boostInducementType == kBoostInducementNone) {
        store.setInteger(key, Common::getInterstitialLoadCountMax());
        dialogs_.isInterstitialRequest = true;
    } else {
        store.setInteger(key, count - 1);
    }
}

void MainUILayer::onBoostButton(engine::Button*) {
    if (rules_) rules_->startBoost();
    util::playMenuButtonSE();
}

// Moves the highlight to `button`, which must not be null. The lift is relative and no resting
// height is stored, so each raise has to be undone exactly once: a tab at y 20 goes to 25 and
// comes back to 20. The selected tab is disabled, which keeps a player from reopening the menu
// already on show.
void MainUILayer::selectTabButton(engine::Button* button) {
    if (selectedTab_) {
        selectedTab_->setPositionY(selectedTab_->getPositionY() - kSelectedTabLift);
        selectedTab_->setScale(1.0f);
        selectedTab_->setEnabled(true);
    }
    button->setPositionY(button->getPositionY() + kSelectedTabLift);
    button->setScale(kSelectedTabScale);
    button->setEnabled(false);
    selectedTab_ = button;
}

// [SECTION] Where things are shown

bool MainUILayer::open(const engine::RefPtr<engine::Node>& node, Place place) {
    if (!node) return false;
    switch (place) {
    case Place::Menu: addChild(node, kZOrderMenu); return true;
    case Place::Dialog: addChild(node, kZOrderDialog); return true;
    case Place::Screen:
        if (getParent() == nullptr) {
            engine::logError("MainUILayer: a screen cannot be opened while the main UI is in no scene");
            return false;
        }
        getParent()->addChild(node);
        if (const auto* screen = dynamic_cast<const util::ModalScreen*>(node.get()); screen && screen->coversRoom()) {
            roomCovers_.push_back(node);
            freezeRoomWhileCovered();
        }
        return true;
    }
    return false;
}

// A screen that has gone (faded out, left its parent) covers nothing.
void MainUILayer::freezeRoomWhileCovered() {
    std::erase_if(roomCovers_, [](const engine::RefPtr<engine::Node>& cover) { return cover->getParent() == nullptr; });
    const bool covered = !roomCovers_.empty();
    if (room_ != nullptr && room_->isDrawingFrozen() != covered) room_->setDrawingFrozen(covered);
}

// [SECTION] Menus

HostedMenu MainUILayer::getMenuLayer(int index) {
    if (index < 0 || index >= kMenuCount) return {};
    HostedMenu& cached = menuCache_[static_cast<std::size_t>(index)];
    if (cached) {
        cached.layer->scheduleUpdate();
        cached.layer->setVisible(true);
        cached.menu->setup();
        return cached;
    }
    HostedMenu created = createMainUIMenu(index);
    if (!created) return {};
    created.menu->setScreenOpener([this](const engine::RefPtr<engine::Node>& screen) { open(screen, Place::Screen); });
    open(created.layer, Place::Menu);
    cached = created;
    return created;
}

// The current menu leaves now; the next one comes in on a later frame
// (nextMenu), once the current one has gone.
void MainUILayer::setMenu(const HostedMenu& next, bool showBoard, bool showOffers) {
    if (!next) Common::analyticsSendScreen("Home");
    pendingMenu_ = next;
    if (!next) {
        menuBack_ = {};
    } else if (!menuBack_.isActive()) {
        menuBack_ = engine::BackButton::instance().push([this] { return onBackButton(); });
    }
    const float duration = Common::getMenuChangeActionDuration();
    if (currentMenu_) {
        const HostedMenu leaving = currentMenu_;
        leaving.menu->setEnableButton(false);
        if (engine::Node* base = leaving.menu->getBaseNode()) base->runAction(engine::FadeOut::create(duration));
        leaving.layer->runAction(engine::Sequence::create(
            {util::motionOrWait(engine::MoveTo::create(duration, {0.0f, -kMenuSlideDistance})),
             engine::CallFunc::create([this, leaving, showBoard] {
                 leaving.menu->terminate();
                 leaving.layer->unscheduleUpdate();
                 leaving.layer->setVisible(false);
                 currentMenu_ = {};
                 if (!pendingMenu_) isChangingMenu_ = false;
                 setNodeVisible(board_, showBoard);
             })}));
        isChangingMenu_ = true;
    }
    if (pendingMenu_) {
        // Reduced motion: the menu fades in where it stays.
        pendingMenu_.layer->setPosition(0.0f, isReducedMotion() ? 0.0f : -kMenuSlideDistance);
        if (engine::Node* base = pendingMenu_.menu->getBaseNode()) base->setOpacity(0);
        pendingMenu_.menu->setEnableButton(false);
        isChangingMenu_ = true;
    }
    showBoard_ = showBoard;
    showOffers_ = showOffers;
}

void MainUILayer::nextMenu() {
    if (currentMenu_ || !pendingMenu_) return;
    currentMenu_ = std::exchange(pendingMenu_, {});
    setNodeVisible(board_, showBoard_);
    if (dialogs_.step == kDialogStepInterstitial) {
        finishInterstitial();
        advanceDialogStep();
    }
    const float duration = Common::getMenuChangeActionDuration();
    const HostedMenu arriving = currentMenu_;
    arriving.layer->runAction(engine::Sequence::create(
        {util::motionOrWait(engine::MoveTo::create(duration, {0.0f, 0.0f})), engine::CallFunc::create([this, arriving] {
             isChangingMenu_ = false;
             arriving.menu->setEnableButton(true);
         })}));
    if (engine::Node* base = arriving.menu->getBaseNode()) base->runAction(engine::FadeIn::create(duration));
    isChangingMenu_ = true;
}

// [SECTION] The frame

void MainUILayer::update(float dt) {
    Layer::update(dt);
    freezeRoomWhileCovered();
    nextMenu();
    refreshCountText();
    updateOfferBanners();
    updateGauge();
    setNodeVisible(catNewMark_, isExistNewCat());
    setNodeVisible(goodsNewMark_, isExistNewGoods());
    finishMadeGoods();
    if (dialogs_.step == kDialogStepNone && !currentMenu_) {
        if (!startFirstRequest(true)) checkBoostInducementStart();
    }
    checkBoostInducementEnd(false);
    checkRequestADBoostInducementForElapsedTime();
    updateInterstitialClose();
    stopRoomKeysWhenCovered();
    prepareCreditsWhileIdle(dt);
}

// The credits' first opening would read its files and lay out thousands of
// lines in one frame; at home, with nothing else up, idle frames do it
// beforehand, after the launch's own frames have passed.
void MainUILayer::prepareCreditsWhileIdle(float dt) {
    if (credits_.isDone()) return;
    idleAtHome_ = isNothingOverHome() ? idleAtHome_ + dt : 0.0f;
    if (idleAtHome_ >= kSecondsBeforePreparing) credits_.step(kPreparingSecondsPerFrame);
}

void MainUILayer::refreshCountText() {
    const InfInt& balance = getGameData().currentHoldProduction;
    if (shownBalance_ == balance) return;
    shownBalance_ = balance;
    countFit_.show(util::toCommaValueStr(balance.toString()));
}

void MainUILayer::updateOfferBanners() {
    const bool hurry = isBoostInducementHurryUp();
    const int offer = getGameData().boostInducementType;
    const bool adOffer = showOffers_ && offer == kBoostInducementAD;
    // The ad offer animates just the balloon inside its banner, so the banner's own visibility is
    // set separately. The share offer passes its whole banner to the helper.
    if (offerBalloon_) updateBoostInducementNode(offerBalloon_, adOffer, hurry);
    setNodeVisible(adBoostBanner_, adOffer);
    const bool shareOffer = showOffers_ && offer == kBoostInducementSNS;
    if (shareBoostBanner_) updateBoostInducementNode(shareBoostBanner_, shareOffer, hurry);
}

// The gauge belongs to the room: it shows on the home screen only.
void MainUILayer::updateGauge() {
    const GameData::GameRulesData& data = getGameData().gameRulesData;
    gauge_.setVisible(showOffers_);
    std::optional<double> boostLeft;
    if (data.isBoost && rules_) boostLeft = rules_->boostTime.remaining();
    gauge_.show(data.tapHairballNum, boostLeft);
}

// Checks every goods index each frame, so several items finishing together are all levelled up in
// the same frame, each with its own sound request.
void MainUILayer::finishMadeGoods() {
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        if (!isMakeFinish(goods)) continue;
        levelUpGoods(goods);
        util::AudioManager::instance().playSE(kLevelUpSound, false);
    }
}
