#pragma once
// The notice that a goods item has been made for the first time: the goods'
// picture and name from "setting/<lang>/goods_param.xml" and a back button.

#include "ui/EventDialogLayer.h"

#include "engine/core/RefPtr.h"

#include <string>

class NewGoodsMakeFinishLayer : public EventDialogLayer {
public:
    static engine::RefPtr<NewGoodsMakeFinishLayer> create(int goods);
    // False when the layout cannot be built (logged).
    bool init(int goods);

private:
    // Shows the goods' name in "text_goods_name".
    void nameGoods(const std::string& name);

    // Always built for its goods.
    using ModalLayer::init;
};
