/*
 * Turns three layout buttons and Escape into one stored answer. Each press goes through answer(),
 * which starts the closing and records a tag; the close callback set in setup() later uses that
 * tag to pick the result function.
 */
#include "util/ReviewDialogLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

namespace util {

engine::RefPtr<ReviewDialogLayer> ReviewDialogLayer::create() { return engine::createWithInit<ReviewDialogLayer>(); }

bool ReviewDialogLayer::setup(const std::string& layoutFile) {
    engine::Node* root = addLayout(layoutFile);
    if (!root) return false;  // the reader has said why
    bool complete = true;
    const char* names[] = {"button_yes", "button_again", "button_no"};
    // The tag indexes both names and results_, so their orders must match.
    for (int tag = kResultYes; tag <= kResultNo; ++tag) {
        auto* button = dynamic_cast<engine::Widget*>(root->getChildByName(names[tag]));
        if (!button) {
            engine::logError("ReviewDialogLayer: " + layoutFile + " has no button \"" + names[tag] + "\"");
            complete = false;
            continue;
        }
        button->setTag(tag);
        buttons_.route(button, [this, tag] { answer(tag); });
        if (tag == kResultYes) ScreenButtons::preferForFocus(button);
    }
    setCloseCallback([this] {
        if (results_[answer_]) results_[answer_]();
    });
    return complete;
}

bool ReviewDialogLayer::onBackButton() {
    answer(kResultAgain);
    return true;
}

void ReviewDialogLayer::answer(int tag) {
    // Only the call that starts the closing stores its tag, so a second press cannot replace the
    // first answer.
    if (startCloseAction()) answer_ = static_cast<std::size_t>(tag);
}

} // namespace util
