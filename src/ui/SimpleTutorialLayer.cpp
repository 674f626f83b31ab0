/*
 * Builds one tutorial page by setting up the dialog layout and then copying the picture and
 * message of the page's record into it.
 */
#include "ui/SimpleTutorialLayer.h"

#include "util/SimpleXmlParser.h"

#include "engine/ui/Text.h"

engine::RefPtr<SimpleTutorialLayer> SimpleTutorialLayer::create(int page) {
    return engine::createWithInit<SimpleTutorialLayer>(page);
}

bool SimpleTutorialLayer::init(int page) {
    // The base node used below comes from the layout, so a failure in either step has to return
    // first.
    if (!ModalLayer::init() || !initWithLayout("simple_tutorial_layer.csb")) return false;
    auto* text = dynamic_cast<engine::Text*>(getBaseNode()->getChildByName("text"));
    forEachRecord("tutorial_param.xml", page, [&](const tinyxml2::XMLElement& record) {
        setImage(util::SimpleXmlParser::getString(&record, "iconFileName", ""));
        // The cast gives null when "text" is absent or of another type; the picture is still set
        // then.
        if (text) text->setString(util::SimpleXmlParser::getString(&record, "msg", ""));
    });
    return true;
}
