#include "engine/core/PlayKeys.h"

namespace engine {

PlayKeys& PlayKeys::instance() {
    static PlayKeys keys;
    return keys;
}

void PlayKeys::setHandler(const void* owner, Handler handler) {
    owner_ = owner;
    handler_ = std::move(handler);
}

void PlayKeys::clearHandler(const void* owner) {
    if (owner != owner_) return;
    owner_ = nullptr;
    handler_ = {};
}

bool PlayKeys::press(PlayKey key) {
    // The handler may clear itself while it runs.
    const Handler handler = handler_;
    return handler && handler(key);
}

} // namespace engine
