// A headless script: every line parsed and run against a target that only
// counts, so that what the script asks for (frames, moves, time) is measured
// without the game. The bounds of the script's steps keep any script short.

#include "FuzzTarget.h"

#include "host/HeadlessTarget.h"
#include "host/ScriptRunner.h"

#include <cstdlib>
#include <sstream>

namespace {

// What "kill" does here instead of ending the fuzzer.
struct Killed {};

class CountingTarget : public host::HeadlessTarget {
public:
    void touchDown(float, float) override { ++steps; }
    void touchMove(float, float) override { ++steps; }
    void touchUp(float, float) override { ++steps; }
    void runFrame() override { ++steps; }
    void enterBackground() override { ++steps; }
    void enterForeground() override { ++steps; }
    void passTime(double) override { ++steps; }
    void pressKey(host::HostKey) override { ++steps; }
    void scrollWheel(float, float, float) override { ++steps; }
    [[noreturn]] void killProcess() override { throw Killed{}; }
    bool screenshot(const std::string& file) override { return !file.empty(); }
    bool dump(const std::string& file) override { return !file.empty(); }
    bool writeUi(const std::string& file) override { return !file.empty(); }
    // One shown node of every name, so that `press` taps.
    std::optional<engine::Vec2> findShownNode(const std::string&, int n) override {
        if (n != 1) return std::nullopt;
        return engine::Vec2(1.0f, 2.0f);
    }
    long long steps = 0;
};

} // namespace

namespace fuzz {

std::vector<std::string> generatedSeeds() { return {}; }

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    CountingTarget target;
    try {
        host::runScript(script, "fuzz.script", target);
    } catch (const Killed&) {
        // the script ended with "kill"
    }
    return 0;
}
