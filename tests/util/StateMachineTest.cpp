/*
 * Checks a state machine whose changes are requested with setNext and carried out by the next
 * update. Within one update the old state's exit runs first, then the new state's enter and then
 * its update. The fixture gives states 1 to 3 callables that write to a journal, so the tests can
 * compare the exact order; some tests replace these callables to make requests from inside them.
 */
#include "util/StateMachine.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A machine of states 1..3 that writes every callable it runs into a journal.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id = 1; id <= 3; ++id) {
            auto& state = machine.createState(id);
            // Copied into the callables below, which run long after this loop variable is gone.
            const std::string name = std::to_string(id);
            state.setOnEnter([this, name](util::StateMachine::State* previous) {
                // The first state entered has no predecessor and gets a null pointer, written as a
                // dash.
                journal.push_back("enter " + name + " from " + (previous ? std::to_string(previous->getId()) : "-"));
            });
            state.setOnUpdate([this, name](float) { journal.push_back("update " + name); });
            state.setOnExit([this, name] { journal.push_back("exit " + name); });
        }
    }

    util::StateMachine machine;
    std::vector<std::string> journal;
};

TEST_F(StateMachineTest, StartsInNoStateAndChangesAtTheNextUpdate) {
    EXPECT_EQ(machine.currentState(), nullptr);
    machine.update(0.1f);
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(machine.setNext(1));
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.nextState()->getId(), 1);
    machine.update(0.1f);
    EXPECT_TRUE(machine.setNext(2));
    machine.update(0.1f);
    EXPECT_EQ(machine.currentState()->getId(), 2);
    EXPECT_EQ(machine.nextState(), nullptr);
    // The second update does the whole change in one go, so state 1 gets no further update after
    // the request for 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 1 from -", "update 1", "exit 1", "enter 2 from 1", "update 2"}));
}

TEST_F(StateMachineTest, FirstRequestOfAFrameWins) {
    EXPECT_TRUE(machine.setNext(2));
    // A pending request is not replaced: 3 is refused because 2 already waits.
    EXPECT_FALSE(machine.setNext(3));
    machine.update(0);
    EXPECT_EQ(machine.currentState()->getId(), 2);
}

TEST_F(StateMachineTest, CurrentStateIsNeverReenteredByRequest) {
    machine.setNext(1);
    machine.update(0);
    journal.clear();
    EXPECT_FALSE(machine.setNext(1));
    // The refusal leaves nothing pending, so the next update runs the state's update without an
    // exit or enter.
    EXPECT_EQ(machine.nextState(), nullptr);
    machine.update(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"update 1"}));
}

TEST_F(StateMachineTest, UnknownIdLeavesNothingPendingAndIsLogged) {
    testsupport::LogCapture log;
    EXPECT_FALSE(machine.setNext(9));
    EXPECT_EQ(machine.nextState(), nullptr);
    EXPECT_TRUE(log.contains("StateMachine::setNext(9) does not exist."));
    // The failed request does not block a good one.
    EXPECT_TRUE(machine.setNext(3));
}

TEST_F(StateMachineTest, RequestsInsideEnterAndExitAreRefusedAndInsideUpdateTakeEffectNextFrame) {
    std::vector<bool> answers;
    // These callables take the place of the fixture's, so the journal says nothing about them
    // here.
    machine.getState(1)->setOnExit([&] { answers.push_back(machine.setNext(3)); });
    machine.getState(2)->setOnEnter([&](util::StateMachine::State*) {
        EXPECT_EQ(machine.currentState()->getId(), 1);  // still the previous one
        answers.push_back(machine.setNext(3));
    });
    machine.getState(2)->setOnUpdate([&](float) { answers.push_back(machine.setNext(3)); });

    machine.setNext(1);
    machine.update(0);
    machine.setNext(2);
    machine.update(0);
    // In order of running: exit of 1 and enter of 2 are refused, then the update of 2 is accepted
    // and takes effect one update later.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(machine.currentState()->getId(), 2);
    machine.update(0);
    EXPECT_EQ(machine.currentState()->getId(), 3);
}

TEST_F(StateMachineTest, FirstStateWithAnIdIsFoundAndStatesStayPutWhenMoreAreAdded) {
    util::StateMachine::State* first = machine.getState(2);
    auto& twin = machine.createState(2);
    // Ninety more states make the storage grow, so the pointer taken above would go stale if
    // states were moved.
    for (int id = 10; id < 100; ++id) {
        machine.createState(id);
    }
    // Ids need not be unique: a lookup gives the state created first, and the twin is reachable
    // only through its reference.
    EXPECT_EQ(machine.getState(2), first);
    EXPECT_NE(&twin, first);
    EXPECT_EQ(machine.getState(2)->getId(), 2);
    EXPECT_EQ(machine.getState(4), nullptr);
}

TEST(StateMachineStateTest, StateWithoutCallablesDoesNothing) {
    util::StateMachine machine;
    // 0 is an ordinary id and does not stand for having no state.
    machine.createState(0);
    EXPECT_TRUE(machine.setNext(0));
    machine.update(0.5f);
    EXPECT_EQ(machine.currentState()->getId(), 0);
}

} // namespace
