#pragma once
// A host application for the platform bridges: it registers only the methods
// a test asks for and records every call made to them, in order.

#include "platform/HostActivity.h"

#include "engine/base/HostBridge.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

struct HostCall {
    std::string method;
    engine::HostArgs args;
};

class FakeHost {
public:
    FakeHost() { engine::HostBridge::instance().clear(); }
    ~FakeHost() { engine::HostBridge::instance().clear(); }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // The host can name its running activity.
    void provideActivity() {
        engine::HostBridge::instance().registerStaticMethod(
            kHostActivityClassName, kGetActivityObjectName,
            kGetActivityObjectSignature,
            [this](const engine::HostObjectPtr&, const engine::HostArgs&) { return engine::HostValue(activity); });
    }

    // A method of the activity that records its calls and answers `result`.
    void provideActivityMethod(const std::string& name, const std::string& signature,
                               engine::HostValue result = {}) {
        provide(kHostActivityClassName, name, signature, result, false);
    }

    void provide(const std::string& className, const std::string& name, const std::string& signature,
                 engine::HostValue result, bool isStatic) {
        auto record = [this, name, result](const engine::HostObjectPtr&, const engine::HostArgs& args) {
            calls.push_back({name, args});
            return result;
        };
        auto& bridge = engine::HostBridge::instance();
        if (isStatic) {
            bridge.registerStaticMethod(className, name, signature, record);
        } else {
            bridge.registerMethod(className, name, signature, record);
        }
    }

    std::vector<std::string> methodsCalled() const {
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(call.method);
        return names;
    }

    engine::HostObjectPtr activity = std::make_shared<engine::HostObject>(kHostActivityClassName);
    std::vector<HostCall> calls;
};

} // namespace testsupport
