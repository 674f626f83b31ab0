/*
 * Switches full screen through Window and keeps in before_ what is needed to put the window back.
 */
#include "host/FullScreenSwitch.h"

namespace host {

void FullScreenSwitch::toggle() {
    if (!window_.isFullScreen()) {
        const Before before{window_.frame(), window_.isMaximised()};
        // The state is read before the switch but stored only on success, so a refusal leaves
        // before_ as it was.
        if (window_.setFullScreen(true)) before_ = before;
        return;
    }
    if (!window_.setFullScreen(false)) return;
    if (before_ && before_->maximised) {
        window_.maximise();
    } else if (before_) {
        window_.setFrame(before_->frame);
    }
    before_.reset();
}

std::optional<ScreenRect> FullScreenSwitch::frameToKeep() const {
    if (!before_ || before_->maximised) return std::nullopt;
    return before_->frame;
}

} // namespace host
