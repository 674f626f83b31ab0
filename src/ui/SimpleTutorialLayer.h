#pragma once
// One page of the tutorial: a picture and a short text from
// "setting/<lang>/tutorial_param.xml" for the page's index, and a back
// button that closes it.

#include "ui/EventDialogLayer.h"

#include "engine/core/RefPtr.h"

class SimpleTutorialLayer : public EventDialogLayer {
public:
    static engine::RefPtr<SimpleTutorialLayer> create(int page);
    // False when the layout cannot be built (logged). A page without a
    // record keeps the layout's own picture and text.
    bool init(int page);

private:
    // Always built for its page.
    using ModalLayer::init;
};
