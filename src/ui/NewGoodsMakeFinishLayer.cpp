/*
 * Builds the notice in order, modal base, layout, then the goods' picture; only the first two can
 * make init fail.
 */
#include "ui/NewGoodsMakeFinishLayer.h"

#include "util/SimpleXmlParser.h"

engine::RefPtr<NewGoodsMakeFinishLayer> NewGoodsMakeFinishLayer::create(int goods) {
    return engine::createWithInit<NewGoodsMakeFinishLayer>(goods);
}

bool NewGoodsMakeFinishLayer::init(int goods) {
    if (!ModalLayer::init() || !initWithLayout("new_goods_make_finish_layer.csb")) return false;
    forEachRecord("goods_param.xml", goods, [&](const tinyxml2::XMLElement& record) {
        setImage(util::SimpleXmlParser::getString(&record, "iconFileName", ""));
    });
    return true;
}
