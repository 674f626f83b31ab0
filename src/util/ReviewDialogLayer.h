#pragma once
// The prompt that asks the player to rate the game: yes, later or no. It
// knows nothing of stores or settings; its owner installs what each answer
// does. The first answer closes the dialog as every modal screen closes;
// its result runs once the 0.1 s close is over, just before the dialog
// removes itself, and a second answer does nothing.

#include "util/ModalScreen.h"

#include "engine/core/RefPtr.h"

#include <array>
#include <functional>
#include <string>

namespace util {

class ReviewDialogLayer : public ModalScreen {
public:
    using ResultFunc = std::function<void()>;
    // The buttons' tags, which pick the answer.
    static constexpr int kResultYes = 0;
    static constexpr int kResultAgain = 1;
    static constexpr int kResultNo = 2;

    static engine::RefPtr<ReviewDialogLayer> create();

    // Builds the dialog from the layout file. False (one log line) when the
    // file or one of its three buttons is missing; what was found still
    // works.
    bool setup(const std::string& layoutFile);
    void setResultFuncYes(ResultFunc func) { results_[kResultYes] = std::move(func); }
    void setResultFuncAgain(ResultFunc func) { results_[kResultAgain] = std::move(func); }
    void setResultFuncNo(ResultFunc func) { results_[kResultNo] = std::move(func); }

    engine::Node* getBaseNode() const { return getLayoutRoot(); }

protected:
    // Escape puts the question off, as "later" does: the dialog goes only
    // through an answer, which its owner's sequence waits for.
    bool onBackButton() override;

private:
    // Closes the dialog with the answer of `tag`, unless one was given.
    void answer(int tag);

    std::array<ResultFunc, 3> results_;
    std::size_t answer_ = kResultAgain;
};

} // namespace util
