#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Application* current = nullptr;

} // namespace

Application::Application() {
    if (current) logWarning("a second application object replaces the first");
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

} // namespace engine
