#pragma once
// A small state machine with enter, update and exit callables per state.
// A change is requested with setNext and takes effect at the next update, so
// every transition happens at the same point of a frame. The first request
// of a frame wins; a state is never re-entered by request; a request made
// while a change is being performed (inside enter or exit) is refused.
//
//     util::StateMachine machine;
//     auto& idle = machine.createState(kIdle);
//     idle.setOnUpdate([&](float) { if (ready) machine.setNext(kBusy); });
//     machine.setNext(kIdle);
//     machine.update(dt);  // every frame

#include <deque>
#include <functional>

namespace util {

class StateMachine {
public:
    class State {
    public:
        using EnterFunc = std::function<void(State* previous)>;
        using UpdateFunc = std::function<void(float dt)>;
        using ExitFunc = std::function<void()>;

        explicit State(int id) : id_(id) {}

        int getId() const { return id_; }
        void setOnEnter(EnterFunc func) { onEnter_ = std::move(func); }
        void setOnUpdate(UpdateFunc func) { onUpdate_ = std::move(func); }
        void setOnExit(ExitFunc func) { onExit_ = std::move(func); }

        // Each runs its callable when one is set.
        void onEnter(State* previous);
        void onUpdate(float dt);
        void onExit();

    private:
        int id_ = -1;
        EnterFunc onEnter_;
        UpdateFunc onUpdate_;
        ExitFunc onExit_;
    };

    // Appends a state with empty callables. Ids need not be unique; the
    // first state with an id is the one found. States live as long as the
    // machine and never move, so the reference stays good.
    State& createState(int id);
    State* getState(int id);

    // Asks for a change at the next update. False when a change is already
    // pending, when the state is the current one, or when no state has the id
    // (logged).
    bool setNext(int id);
    // Performs a pending change (exit of the old state, enter of the new one,
    // which still sees the old one as current), then updates the current state.
    void update(float dt);

    State* currentState() const { return current_; }
    State* nextState() const { return next_; }

private:
    std::deque<State> states_;  // a deque, so that adding a state never moves the others
    State* current_ = nullptr;
    State* next_ = nullptr;
};

} // namespace util
