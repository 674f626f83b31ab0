#include "host/HostSession.h"

#include "platform/MainThreadHandoff.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace host {
namespace {

engine::TouchInput& touches() { return engine::Director::instance().getTouchInput(); }

} // namespace

HostSession::HostSession(engine::Application& application, DesktopServices& services)
    : application_(application), services_(services) {
    MainThreadHandoff::setRunner([this](MainThreadHandoff::Task task) { queue_.post(std::move(task)); });
}

HostSession::~HostSession() { MainThreadHandoff::setRunner(nullptr); }

bool HostSession::launch() {
    application_.initContextAttributes();
    if (!application_.applicationDidFinishLaunching()) {
        engine::logError("the game did not launch");
        return false;
    }
    return true;
}

void HostSession::frame(float dt) {
    services_.update(dt);
    queue_.runPending();
    if (application_.isAnimating()) engine::Director::instance().tick(dt);
}

void HostSession::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    cancelTouches();
    if (beforeSave_) beforeSave_();
    application_.applicationDidEnterBackground();
}

void HostSession::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    application_.applicationWillEnterForeground();
}

void HostSession::touchBegan(int id, engine::Vec2 location) { touches().touchesBegan({{id, location}}); }
void HostSession::touchMoved(int id, engine::Vec2 location) { touches().touchesMoved({{id, location}}); }
void HostSession::touchEnded(int id, engine::Vec2 location) { touches().touchesEnded({{id, location}}); }
void HostSession::cancelTouches() { touches().cancelAll(); }

} // namespace host
