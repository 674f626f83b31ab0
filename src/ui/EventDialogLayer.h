#pragma once
// The base of the event dialogs the main UI shows one after another (the
// tutorial page, the goods-finished notice): a modal layer with a layout
// whose "button_back" closes it. It opens by fading in while growing from
// 0.9 to 1 and closes the reverse way; then it runs its close callback and
// removes itself.

#include "util/ModalLayer.h"

#include <functional>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

class EventDialogLayer : public util::ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    void setCloseCallback(CloseCallback callback) { closeCallback_ = std::move(callback); }
    engine::Node* getBaseNode() const { return baseNode_; }
    void onEnter() override;
    // The back button's work; a second press while closing does nothing.
    void close();

protected:
    // Loads the layout of the current language and wires "button_back".
    // False (logged) when the layout cannot be read.
    bool initWithLayout(const std::string& layoutName);
    // Calls `apply` with each record of the language's parameter file whose
    // "index" is `index`, in file order (so the last one wins).
    static void forEachRecord(const std::string& paramName, int index,
                              const std::function<void(const tinyxml2::XMLElement&)>& apply);
    // Puts a picture on the layout's child "image"; false (logged) when
    // there is no such child or picture.
    bool setImage(const std::string& file);
    // Escape closes the dialog as its "button_back" does.
    bool onBackButton() override;

private:
    CloseCallback closeCallback_;
    engine::Node* baseNode_ = nullptr;
    bool isClosing_ = false;
};
