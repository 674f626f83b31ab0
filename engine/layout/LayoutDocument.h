#pragma once
// A layout file as read, before any node is built: the node tree and the
// timeline, every statement with its line for error messages.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct LayoutProperty {
    std::string key;
    std::string value;
};

struct LayoutNodeDesc {
    std::string kind;
    std::string name;
    int line = 0;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutNodeDesc> children;

    const std::string* find(std::string_view key) const;
};

struct LayoutKeyDesc {
    int frame = 0;
    int line = 0;
    std::vector<LayoutProperty> values;  // without the easing
    std::string easing;
};

struct LayoutEventDesc {
    int frame = 0;
    int line = 0;
    std::string name;
};

struct LayoutTrackDesc {
    std::string nodeName;
    int line = 0;
    std::vector<LayoutKeyDesc> keys;
    std::vector<LayoutEventDesc> events;
};

struct LayoutAnimationDesc {
    std::string name;
    int firstFrame = 0;
    int lastFrame = 0;
    int line = 0;
};

struct LayoutTimelineDesc {
    float fps = 60;
    int duration = 0;
    int line = 0;
    std::vector<LayoutAnimationDesc> animations;
    std::vector<LayoutTrackDesc> tracks;
};

struct LayoutDocument {
    std::string fileName;
    LayoutNodeDesc root;
    std::optional<LayoutTimelineDesc> timeline;
};

} // namespace engine
