/*
 * Turns the first button release or back press into one callback. setup() wires each button to
 * buttonTouchEvent(), which passes the button's tag to answer(); the back button enters at the
 * same point. The callback is looked up only when the close animation ends, so it may be installed
 * after setup().
 */
#include "util/ReviewDialogLayer.h"

#include "util/ButtonAnimation.h"
#include "util/ModalAnimation.h"

#include "engine/base/Log.h"

namespace util {

engine::RefPtr<ReviewDialogLayer> ReviewDialogLayer::create() { return engine::createWithInit<ReviewDialogLayer>(); }

bool ReviewDialogLayer::setup(const std::string& layoutFile) {
    engine::Node* root = addLayoutWithPressedButtons(*this, layoutFile);
    if (!root) return false;  // the reader has said why
    baseNode_ = root;
    bool complete = true;
    const char* names[] = {"button_yes", "button_again", "button_no"};
    // A tag indexes both names and results_, so the order of the names must follow the kResult
    // constants. A missing button clears complete, but the loop goes on to wire the others.
    for (int tag = kResultYes; tag <= kResultNo; ++tag) {
        auto* button = dynamic_cast<engine::Widget*>(root->getChildByName(names[tag]));
        if (!button) {
            engine::logError("ReviewDialogLayer: " + layoutFile + " has no button \"" + names[tag] + "\"");
            complete = false;
            continue;
        }
        button->setTag(tag);
        button->addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType type) {
            buttonTouchEvent(sender, type);
        });
        checker_.regist(button);
    }
    runModalOpenAnimation(this, baseNode_);
    return complete;
}

void ReviewDialogLayer::buttonTouchEvent(engine::Widget* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    answer(sender->getTag());
}

bool ReviewDialogLayer::onBackButton() {
    answer(kResultAgain);
    return true;
}

void ReviewDialogLayer::answer(int tag) {
    if (isAnswered_) return;
    isAnswered_ = true;
    runModalCloseAnimation(this, baseNode_, [this, answer = tag] {
        // buttonTouchEvent() is public and forwards whatever tag its sender has; this keeps a tag
        // outside 0 to 2 from indexing the three-slot array.
        if (answer < kResultYes || answer > kResultNo) return;
        // The answer usually removes this dialog: keep it alive until it returns.
        const engine::RefPtr<ReviewDialogLayer> hold = engine::retained(this);
        if (results_[static_cast<std::size_t>(answer)]) results_[static_cast<std::size_t>(answer)]();
    });
}

} // namespace util
