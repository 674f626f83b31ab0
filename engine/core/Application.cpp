#include "engine/core/Application.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Every application object alive, oldest first: the newest answers, and
// when it goes the one before it answers again.
std::vector<Application*>& alive() {
    static std::vector<Application*> applications;
    return applications;
}

} // namespace

Application::Application() {
    if (!alive().empty()) logWarning("a second application object replaces the first while it lives");
    alive().push_back(this);
}

Application::~Application() { std::erase(alive(), this); }

Application* Application::instance() { return alive().empty() ? nullptr : alive().back(); }

} // namespace engine
