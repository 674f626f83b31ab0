/*
 * Gives a dialog the layout of the player's language, a working back button, the matching records
 * of a parameter file and a picture, and leaves the meaning of the records to the derived class.
 * initWithLayout has to come first, since setImage looks for its child in the layout that call
 * loaded.
 */
#include "ui/EventDialogLayer.h"

#include "common/Common.h"
#include "util/SimpleXmlParser.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

bool EventDialogLayer::initWithLayout(const std::string& layoutName) {
    engine::Node* root = loadLanguageLayout(layoutName.c_str());
    if (!root) return false;  // the reader has said why
    auto* back = dynamic_cast<engine::Widget*>(root->getChildByName("button_back"));
    if (!back) {
        engine::logError("EventDialogLayer: " + getLayoutFile() + " has no button \"button_back\"");
        return false;
    }
    buttons_.route(back, [this] { close(); });
    return true;
}

void EventDialogLayer::forEachRecord(const std::string& paramName, int index,
                                     const std::function<void(const tinyxml2::XMLElement&)>& apply) {
    util::SimpleXmlParser parser;
    // The records belong to this local parser, so `apply` must copy what it wants to keep; the
    // element is gone once this call returns.
    parser.loadXml("setting/" + Common::getLanguageStr() + "/" + paramName);
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    if (!root) return;
    for (const auto* record = root->FirstChildElement("filter"); record; record = record->NextSiblingElement("filter")) {
        // A record without "index" counts as 0, so it is applied when index 0 is asked for.
        if (util::SimpleXmlParser::getInt(record, "index", 0) == index) apply(*record);
    }
}

bool EventDialogLayer::setImage(const std::string& file) {
    if (file.empty()) return false;  // the layout's own picture stays
    engine::Node* image = getBaseNode() ? getBaseNode()->getChildByName("image") : nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(image)) return sprite->setTexture(file);
    if (auto* view = dynamic_cast<engine::ImageView*>(image)) return view->loadTexture(file);
    engine::logError("EventDialogLayer: the layout has no picture \"image\" for " + file);
    return false;
}
