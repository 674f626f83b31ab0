/*
 * Runs one state at a time and defers every change. setNext() only records the request in next_;
 * update() carries it out and then runs the update callable of whichever state is current.
 */
#include "util/StateMachine.h"

#include "engine/base/Log.h"

#include <string>

namespace util {

void StateMachine::State::onEnter(State* previous) {
    if (onEnter_) {
        onEnter_(previous);
    }
}

void StateMachine::State::onUpdate(float dt) {
    if (onUpdate_) {
        onUpdate_(dt);
    }
}

void StateMachine::State::onExit() {
    if (onExit_) {
        onExit_();
    }
}

StateMachine::State& StateMachine::createState(int id) { return states_.emplace_back(id); }

StateMachine::State* StateMachine::getState(int id) {
    for (State& state : states_) {
        if (state.getId() == id) {
            return &state;
        }
    }
    return nullptr;
}

bool StateMachine::setNext(int id) {
    if (next_ != nullptr) {
        return false;
    }
    if (current_ != nullptr && current_->getId() == id) {
        return false;
    }
    next_ = getState(id);
    if (next_ == nullptr) {
        engine::logWarning("StateMachine::setNext(" + std::to_string(id) + ") does not exist.");
        return false;
    }
    return true;
}

void StateMachine::update(float dt) {
    if (next_ != nullptr) {
        if (current_ != nullptr) {
            current_->onExit();
        }
        // The first change has no old state, so the enter callable must accept a null previous.
        next_->onEnter(current_);
        current_ = next_;
        // Cleared only after exit and enter have run, which is what makes setNext() refuse their
        // requests. An update callable can request again, for the following update().
        next_ = nullptr;
    }
    if (current_ != nullptr) {
        current_->onUpdate(dt);
    }
}

} // namespace util
