// A layout file, read as the game reads one: its node tree built (includes
// resolve against the shipped layouts), its timeline compiled and every
// animation played, looping, through long and short frames.

#include "FuzzTarget.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"

namespace fuzz {

std::vector<std::string> generatedSeeds() { return {}; }

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    fuzz::searchOnce(fuzz::Search::ScratchThenShippedData);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string name = "fuzz.csb";
    if (!fuzz::writeScratchFile(name, data, size)) return 0;
    auto* director = &engine::Director::instance();
    auto scene = engine::Scene::create();
    director->runWithScene(scene);
    director->tick(0);
    if (engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(name)) {
        scene->addChild(root);
        const auto document = engine::parseLayout(text, name);  // for the animations' names
        if (document && document->timeline) {
            if (auto timeline = engine::LayoutReader::createTimeline(name)) {
                root->runAction(timeline);
                for (const auto& animation : document->timeline->animations) {
                    timeline->play(animation.name, true);
                    for (const float dt : {0.016f, 0.5f, 3600.0f, 0.001f}) director->tick(dt);
                }
            }
        }
    }
    director->reset();
    engine::LayoutReader::purgeCache();
    return 0;
}
