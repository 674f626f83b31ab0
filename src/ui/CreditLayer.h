#pragma once
// The credits: the licence notices of the software the game uses, one text
// from "text/licence.txt" (the same for every language) that wraps at the
// list's width and scrolls over its whole height.
//
// Opened by the game menu: `CreditLayer::create()`, added on top; it
// removes itself when the back button has closed it.

#include "ui/SecondaryScreen.h"

#include "engine/layout/ContentPreloader.h"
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

    // What the first opening would do in one frame (read its layout,
    // pictures and fonts, lay the licences out in lines, rasterise their
    // characters), done ahead a step at a time: the layout's files within a
    // frame's budget each, then one credits screen built (its text's layout
    // is kept: TextRenderer::kKeptTextBytes), then each of its characters
    // drawn once into the glyph cache, and the screen dropped.
    class Preparation {
    public:
        // True once everything is read.
        bool step(double budgetSeconds);
        bool isDone() const { return done_; }

    private:
        bool started_ = false;
        bool done_ = false;
        engine::ContentPreloader files_;
        engine::RefPtr<CreditLayer> built_;
    };

private:
    void fitText(const std::string& text);

    engine::ListView* listView_ = nullptr;
    engine::Text* text_ = nullptr;
};
