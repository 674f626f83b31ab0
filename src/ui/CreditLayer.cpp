#include "ui/CreditLayer.h"

#include "util/LayoutNodes.h"

#include "common/Common.h"

#include "engine/base/FileUtils.h"
#include "engine/ui/Button.h"

namespace {

const char* const kLayoutFile = "credit_layer.csb";

} // namespace

engine::RefPtr<CreditLayer> CreditLayer::create() { return engine::createWithInit<CreditLayer>(); }

bool CreditLayer::init() {
    if (!SecondaryScreen::init()) return false;
    engine::Node* root = loadLanguageLayout(kLayoutFile);
    if (!root) return false;
    const std::string& file = getLayoutFile();

    auto* back = util::findLayoutNode<engine::Button>(root, "button_back", file);
    listView_ = util::findLayoutNode<engine::ListView>(root, "listview", file);
    text_ = util::findLayoutNode<engine::Text>(listView_, "text_1", file);
    if (!back || !listView_ || !text_) return false;
    buttons_.route(back, [this] { close(); });

    const std::optional<std::string> licences = engine::FileUtils::instance().getStringFromFile(kLicenceFile);
    if (!licences) engine::logWarning(std::string(kLicenceFile) + ": cannot be read; the credits stay empty");
    fitText(licences.value_or(""));
    return true;
}

// The text wraps at the list's width and takes the height it needs; the
// list then scrolls over all of it. The wrapping width is set before the
// text so that the long text is laid out at its final width only.
void CreditLayer::fitText(const std::string& text) {
    text_->setTextAreaSize({listView_->getContentSize().width, 0.0f});
    text_->setString(text);
    text_->setTextAreaSize(text_->getAutoRenderSize());
    listView_->doLayout();
}

void CreditLayer::onEnter() {
    SecondaryScreen::onEnter();
    Common::analyticsSendScreen("Credit");
}
