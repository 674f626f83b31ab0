// Sharing from the home screen. While the share boost is offered, a share
// started from either button starts a boost once it is done (the player
// comes back, or the desktop has handed the page to the browser).

#include "ui/MainUILayer.h"

#include "common/Common.h"
#include "common/TextDictionary.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "platform/SNSLauncher.h"
#include "room/GameRules.h"
#include "util/AudioManager.h"
#include "util/StringUtils.h"

namespace {

// What the share text may hold, as the share screens take it.
constexpr std::size_t kShareTextMaxBytes = 127;

} // namespace

void MainUILayer::onTwitterButton(engine::Button*) { share(true); }
void MainUILayer::onFacebookButton(engine::Button*) { share(false); }

void MainUILayer::share(bool twitter) {
    if (getGameData().boostInducementType == kBoostInducementSNS) isShareBoostPending_ = true;
    const std::string service = twitter ? "Twitter" : "Facebook";
    Common::analyticsSendEvent("GameCount", "Boost", service + (isShareBoostPending_ ? "Boost" : "Normal"), 1);
    const std::weak_ptr<MainUILayer*> self = self_;
    auto completed = [self](bool shared) {
        const auto layer = self.lock();
        if (!layer || !*layer) return;
        MainUILayer& ui = **layer;
        if (!ui.isShareBoostPending_) return;
        // A share that never reached the service earns nothing.
        if (shared && ui.rules_) ui.rules_->startBoost();
        ui.isShareBoostPending_ = false;
    };
    const std::string text = makeShareText();
    const std::string url = Common::getGetAppURL();
    if (twitter) {
        SNSLauncher::launchTwitterWithScreenShot(text.c_str(), url.c_str(), completed);
    } else {
        SNSLauncher::launchFacebookWithScreenShot(text.c_str(), url.c_str(), completed);
    }
    util::playMenuButtonSE();
}

// The dictionary's text is a template with one slot for the balance, never
// a format: whatever else it holds is shared as written.
// One hairball has a line of its own ("1 hairball", 「1個」 without も).
std::string MainUILayer::makeShareText() const {
    const InfInt& held = getGameData().currentHoldProduction;
    const std::string balance = util::toCommaValueStr(held.toString());
    std::string text = held == InfInt(1) ? getDictionaryText("snsTextHomeOne") : std::string();
    if (text.empty()) text = getDictionaryText("snsTextHome");
    return util::fillValueTemplate(text, balance, kShareTextMaxBytes);
}
