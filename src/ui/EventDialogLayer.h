#pragma once
// The base of the event dialogs the main UI shows one after another (the
// tutorial page, the goods-finished notice): a screen of the player's
// language whose "button_back" closes it, with the records of its parameter
// file and its picture. It comes and goes as every screen does.

#include "ui/SecondaryScreen.h"

#include <functional>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

class EventDialogLayer : public ui::SecondaryScreen {
public:
    engine::Node* getBaseNode() const { return getLayoutRoot(); }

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
};
