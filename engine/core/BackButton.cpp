#include "engine/core/BackButton.h"

#include <algorithm>

namespace engine {

BackButton& BackButton::instance() {
    static BackButton button;
    return button;
}

BackButton::Registration& BackButton::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        if (id_ != 0) BackButton::instance().remove(id_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

BackButton::Registration::~Registration() {
    if (id_ != 0) BackButton::instance().remove(id_);
}

BackButton::Registration BackButton::push(Handler handler) {
    const std::uint64_t id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return Registration(id);
}

bool BackButton::press() {
    // A handler may close its screen and so drop registrations while it runs:
    // walk a copy of the ids, skipping any that are gone by then.
    std::vector<std::uint64_t> ids;
    ids.reserve(handlers_.size());
    for (const auto& entry : handlers_) ids.push_back(entry.id);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const auto found =
            std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& entry) { return entry.id == *id; });
        if (found == handlers_.end()) continue;
        const Handler handler = found->handler; // the entry may go away during the call
        if (handler && handler()) return true;
    }
    return false;
}

void BackButton::remove(std::uint64_t id) {
    std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
}

} // namespace engine
