#pragma once
// The credits: the licence notices of the software the game uses, one text
// from "text/licence.txt" (the same for every language) that wraps at the
// list's width and scrolls over its whole height.
//
// Opened by the game menu: `CreditLayer::create()`, added on top; it
// removes itself when the back button has closed it.

#include "ui/SecondaryScreen.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <string>

class CreditLayer : public ui::SecondaryScreen {
public:
    bool coversRoom() const override { return true; }
    static constexpr const char* kLicenceFile = "text/licence.txt";

    static engine::RefPtr<CreditLayer> create();

    bool init() override;
    void onEnter() override;

    engine::ListView* getListView() const { return listView_; }
    engine::Text* getText() const { return text_; }

private:
    void fitText(const std::string& text);

    engine::ListView* listView_ = nullptr;
    engine::Text* text_ = nullptr;
};
