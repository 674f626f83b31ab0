#pragma once
// Horizontal pages, one view width each. A drag further than the scroll
// threshold turns to the next or previous page, a shorter one springs back;
// whenever the pages come to rest after a drag or a scroll request the
// listener hears Turning (also when the page stayed the same).

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace engine {

class PageView : public ScrollView {
public:
    enum class EventType { Turning };
    using EventCallback = std::function<void(PageView* sender, EventType type)>;

    static constexpr float kTurnSeconds = 0.3f;

    static RefPtr<PageView> create();

    PageView();

    void addPage(const RefPtr<Widget>& page);
    void insertPage(const RefPtr<Widget>& page, std::size_t index);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return items_; }

    std::size_t getCurrentPageIndex() const { return current_; }
    // Glides to the page (clamped to the pages there are).
    void scrollToPage(std::size_t index);
    // A drag must pass this fraction of the view's width to turn a page
    // (default 0.5; the diary and how-to use 0.125).
    void setCustomScrollThreshold(float fractionOfWidth) { threshold_ = fractionOfWidth; }
    float getCustomScrollThreshold() const { return threshold_; }

    void addEventListener(EventCallback callback) { callback_ = std::move(callback); }

    // Turns by showing the new page at once and fading it in over the turn's
    // time instead of gliding to it (for players who ask for less motion).
    // The turn ends, and Turning is heard, when a glide would have ended.
    void setTurnsByFading(bool fading) { turnsByFading_ = fading; }

    // The wheel turns a page for every whole notch that adds up (away from
    // the user: back), the arrow keys one page a step; turns that come
    // while the pages glide add up.
    bool scrollByWheel(float notches) override;
    bool scrollBySteps(int steps) override;
    // Turns the page (at its own pace) to the one the box is on.
    bool scrollToShow(const Rect& worldBox, float seconds) override;


protected:
    void onDragReleased() override;
    void onAutoScrollFinished() override;

private:
    void layoutPages();
    void positionContent() override;
    void onViewResized() override { layoutPages(); }
    float pageOffset(std::size_t index) const { return static_cast<float>(index) * getContentSize().width; }

    std::size_t current_ = 0;
    std::size_t target_ = 0;
    float threshold_ = 0.5f;
    float wheelNotches_ = 0; // notches not yet a whole page
    bool turnsByFading_ = false;
    EventCallback callback_;
};

} // namespace engine
