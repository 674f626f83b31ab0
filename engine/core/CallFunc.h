/*
 * Wraps a std::function as an action, leaving the once-per-start rule to ActionInstant.
 */
#pragma once
// Calls a function once.

#include "engine/core/ActionInstant.h"
#include "engine/core/RefPtr.h"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function) { return makeRef<CallFunc>(std::move(function)); }
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

protected:
    void execute() override {
        // Calling an empty std::function would throw std::bad_function_call, so an empty one does
        // nothing.
        if (function_) function_();
    }

private:
    std::function<void()> function_;
};

} // namespace engine
