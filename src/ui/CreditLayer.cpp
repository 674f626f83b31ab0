#include "ui/CreditLayer.h"

#include "util/LayoutNodes.h"

#include "common/Common.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Utf8.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace {

const char* const kLayoutFile = "credit_layer.csb";

// One of each character of the text, in lines of a few dozen.
std::string charactersOf(std::string_view text) {
    constexpr int kPerLine = 40;
    std::unordered_set<std::string_view> seen;
    std::string characters;
    int onLine = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(1, engine::utf8SequenceLength(text, at));
        const std::string_view character = text.substr(at, length);
        at += length;
        if (character == "\n" || !seen.insert(character).second) continue;
        characters += character;
        if (++onLine == kPerLine) {
            characters += '\n';
            onLine = 0;
        }
    }
    return characters;
}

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

bool CreditLayer::Preparation::step(double budgetSeconds) {
    if (done_) return true;
    if (!started_) {
        files_ = engine::ContentPreloader({Common::getLayoutDirLanguage(kLayoutFile)}, {});
        started_ = true;
    }
    if (!files_.isDone()) {
        files_.step(budgetSeconds);
        return false;
    }
    if (!built_) {
        // Missing files are the opening's to report, once.
        auto& files = engine::FileUtils::instance();
        if (!files.isFileExist(Common::getLayoutDirLanguage(kLayoutFile)) || !files.isFileExist(kLicenceFile)) {
            done_ = true;
            return true;
        }
        built_ = CreditLayer::create();
        if (built_) return false;
    } else {
        const engine::Label* label = built_->getText()->getVirtualRenderer();
        if (SDL_Surface* drawn = engine::TextRenderer::render(label->getStyle(), charactersOf(label->getString()))) {
            SDL_FreeSurface(drawn);
        }
        built_.reset();
    }
    done_ = true;
    return true;
}

void CreditLayer::onEnter() {
    SecondaryScreen::onEnter();
    Common::analyticsSendScreen("Credit");
}
