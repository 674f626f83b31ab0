/*
 * Fills an already built dialog layout with the picture and name found in the record of one goods
 * index, leaving display and closing to the base classes.
 */
#include "ui/NewGoodsMakeFinishLayer.h"

#include "util/SimpleXmlParser.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

engine::RefPtr<NewGoodsMakeFinishLayer> NewGoodsMakeFinishLayer::create(int goods) {
    return engine::createWithInit<NewGoodsMakeFinishLayer>(goods);
}

bool NewGoodsMakeFinishLayer::init(int goods) {
    if (!ModalLayer::init() || !initWithLayout("new_goods_make_finish_layer.csb")) return false;
    // The lookup does not decide the result: init returns true once the layout is built, even when
    // no record sets a picture or name.
    forEachRecord("goods_param.xml", goods, [&](const tinyxml2::XMLElement& record) {
        setImage(util::SimpleXmlParser::getString(&record, "iconFileName", ""));
        nameGoods(util::SimpleXmlParser::getString(&record, "displayName", ""));
    });
    return true;
}

void NewGoodsMakeFinishLayer::nameGoods(const std::string& name) {
    if (auto* text = dynamic_cast<engine::Text*>(getBaseNode()->getChildByName("text_goods_name"))) {
        text->setString(name);
    } else {
        engine::logError("NewGoodsMakeFinishLayer: the layout has no text \"text_goods_name\" for " + name);
    }
}
