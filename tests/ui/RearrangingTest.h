/*
 * Opens the layer and taps it through press(), so an entry that cannot be touched fails here as it
 * would for a player. open() comes first, because the other instance helpers go through the layer
 * it creates. The tap helpers then run the scene until the movement they started is over; tests
 * that look at a movement halfway call press() themselves.
 */
#pragma once
// The rearranging screen opened on a running scene, with helpers that tap
// its spots and list entries where they are drawn.

#include "ScreenFixture.h"

#include "ui/RearrangingLayer.h"

#include "engine/ui/ListView.h"

#include <string>
#include <vector>

namespace uitest {

class RearrangingTest : public ScreenTest {
protected:
    // ASSERT leaves only this helper, not the test, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void open() {
        layer = RearrangingLayer::create();
        ASSERT_TRUE(layer);
        scene->addChild(layer);
        run(0.2);
    }

    void tapSpot(int place) {
        ASSERT_TRUE(press(layer->getSpotButton(place))) << "spot " << place;
        run(0.15);
    }

    engine::Widget* entry(const std::string& name) const {
        for (engine::Widget* item : layer->getListView()->getItems()) {
            if (item->getName() == name) return item;
        }
        return nullptr;
    }
    static std::string entryName(int index) {
        char name[24];
        std::snprintf(name, sizeof name, "entry%02d", index);
        return name;
    }
    std::vector<std::string> entryNames() const {
        std::vector<std::string> names;
        for (engine::Widget* item : layer->getListView()->getItems()) names.push_back(item->getName());
        return names;
    }
    // Scrolls the list until the entry can be touched, as a player would.
    bool showEntry(const std::string& name) {
        engine::Widget* item = entry(name);
        engine::ListView* list = layer->getListView();
        if (!item) return false;
        // With a maximum of 100 the list tries 0, 50 and 100. Entries measure 210, so a step does
        // not jump over one.
        for (float offset = 0; offset <= list->getMaxScrollOffset() + 1; offset += 50) {
            list->setScrollOffset(offset);
            if (pressable(item)) return true;
        }
        return false;
    }
    bool tapEntry(const std::string& name) {
        if (!showEntry(name) || !press(entry(name))) return false;
        run(0.3);
        return true;
    }
    void tapButton(const char* name) {
        ASSERT_TRUE(press(dynamic_cast<engine::Widget*>(layer->find("//" + std::string(name))))) << name;
        run(0.2);
    }

    static void unlockWithStory(int goodsIndex) {
        getGoodsData(goodsIndex).isUnlock = true;
        getStoryData(goodsIndex).isOpen = true;
    }

    // Keeps the layer alive after it leaves the scene, so tests can still ask for its parent.
    engine::RefPtr<RearrangingLayer> layer;
};

} // namespace uitest
