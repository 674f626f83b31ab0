#include "host/HostNotice.h"

#include <utility>

namespace host {

void HostNotice::show(std::string textKey) {
    key_ = std::move(textKey);
    left_ = kShownSeconds;
}

void HostNotice::update(double dt) {
    if (key_.empty()) return;
    left_ -= dt;
    if (left_ <= 0) key_.clear();
}

} // namespace host
