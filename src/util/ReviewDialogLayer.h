#pragma once
// The prompt that asks the player to rate the game: yes, later or no. It
// knows nothing of stores or settings; its owner installs what each answer
// does, and each answer is expected to remove the dialog. The answer runs
// once the 0.1 s close animation is over.

#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>
#include <string>

namespace util {

class ReviewDialogLayer : public ModalLayer {
public:
    using ResultFunc = std::function<void()>;
    // The buttons' tags, which pick the answer.
    static constexpr int kResultYes = 0;
    static constexpr int kResultAgain = 1;
    static constexpr int kResultNo = 2;

    static engine::RefPtr<ReviewDialogLayer> create();

    // Builds the dialog from the layout file and starts the open animation.
    // False (one log line) when the file or one of its three buttons is
    // missing; what was found still works.
    bool setup(const std::string& layoutFile);
    void setResultFuncYes(ResultFunc func) { results_[kResultYes] = std::move(func); }
    void setResultFuncAgain(ResultFunc func) { results_[kResultAgain] = std::move(func); }
    void setResultFuncNo(ResultFunc func) { results_[kResultNo] = std::move(func); }

    void buttonTouchEvent(engine::Widget* sender, engine::TouchEventType type);
    engine::Node* getBaseNode() const { return baseNode_; }

protected:
    // Escape puts the question off, as "later" does: the dialog goes only
    // through an answer, which its owner's sequence waits for.
    bool onBackButton() override;

private:
    // Runs the answer of `tag` once the dialog has closed; only the first counts.
    void answer(int tag);

    MultipleButtonsChecker checker_;
    std::array<ResultFunc, 3> results_;
    engine::Node* baseNode_ = nullptr;
    // An answer has been given: a second release while the dialog fades out
    // would run an answer twice.
    bool isAnswered_ = false;
};

} // namespace util
