#pragma once
// The game as the host drives it: one application object for the life of the
// process, told when launching has finished and each time the app goes to
// the background and comes back. The host also asks it whether frames should
// run: while the animation is stopped (in the background) the host draws
// nothing and sleeps until something happens.

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object alive now (the newest, while a second one
    // lives), or null.
    static Application* instance();

    // Before the rendering surface exists.
    virtual void initContextAttributes() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // While in front, now and then: save what going to the background saves,
    // and nothing else of the background (nothing pauses).
    virtual void applicationWillAutosave() {}
    // The window's size in pixels changed.
    virtual void applicationScreenSizeChanged(int /*width*/, int /*height*/) {}

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

private:
    bool animating_ = true;
};

} // namespace engine
