/*
 * Sends touches and custom events through a live director and checks which listeners hear them, in
 * what order, and how that changes when listeners or nodes are added, moved, paused or removed.
 * Touches enter mostly through the director's TouchInput, which passes them to the dispatcher, and
 * the listeners append to one log that is compared as a whole. The order rests on two things:
 * fixed priorities, negative before the scene graph and positive after it, and the drawing order
 * of the nodes, topmost first. A scene has to be running before a touch is delivered, so the base
 * fixture ticks once in its set-up. A finger that a test never lifts stays down, so the next touch
 * takes another id.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/core/EventCustom.h"
#include "engine/core/EventTouch.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/TouchInput.h"

#include "DirectorFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

class EventDispatcherTest : public DirectorFixture {
protected:
    // Asked of the director at each use and not stored, so a test that resets the director in its
    // middle still talks to the dispatcher in use.
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
    TouchInput& input() { return director().getTouchInput(); }

    // A one-by-one listener that logs its name and claims when told to.
    RefPtr<EventListenerTouchOneByOne> logging(const std::string& name, bool claims, bool swallows) {
        // The handlers copy the name and the claim but reach the log through the fixture's
        // pointer, so they must not run once the fixture is gone.
        RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The returned value decides the rest of the touch: with false this listener hears no
        // move, end or cancel of that finger, and its log stops at "began".
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        return listener;
    }

    // The parent keeps its own reference, so a caller may drop the returned one and go on with a
    // plain pointer, as several tests do with child(...).get().
    RefPtr<Node> child(Node& parent, int z) {
        RefPtr<Node> node = Node::create();
        parent.addChild(node, z);
        return node;
    }

    // Begins and ends finger 0 on the same spot with no move between, so a claiming listener logs
    // exactly two lines. The finger is up again afterwards, which lets tap be called repeatedly
    // with the same id.
    void tap(Vec2 at = {10, 10}) {
        input().touchesBegan({{0, at}});
        input().touchesEnded({{0, at}});
    }

    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, ATapBeforeTheFirstFrameIsDeliveredOnIt) {
    // Undoes the set-up's running scene, because the case needs a director that has none yet.
    director().reset();
    scene = Scene::create();
    RefPtr<Node> button = child(*scene, 0);
    dispatcher().addEventListenerWithSceneGraphPriority(logging("button", true, true), button.get());
    // Only asks for the scene; the tick further down makes it the running one. The tap falls
    // between the two, and both its halves must be kept in order until then.
    director().runWithScene(scene);
    tap();  // a script's first line: the scene is asked for but not running yet
    EXPECT_TRUE(log.empty()) << "held until the scene runs";
    director().tick(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"}));

    log.clear();
    // No tick follows this tap: with the scene running, the log must be filled by the time the
    // call returns.
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"})) << "once running, touches go at once";
}

TEST_F(EventDispatcherTest, SceneGraphOrderIsTopDrawnFirstBetweenFixedPriorities) {
    // Drawn from the bottom up, the nodes come as back, below, front, frontChild, top. Touches go
    // the other way round, so top is asked first and back last.
    RefPtr<Node> back = child(*scene, 0);
    RefPtr<Node> front = child(*scene, 0);      // same z, added later: drawn above
    RefPtr<Node> below = child(*front, -1);     // drawn before its parent
    RefPtr<Node> frontChild = child(*front, 0); // drawn after its parent
    RefPtr<Node> top = child(*scene, 5);

    // Registered in an order that differs from the expected one, for the nodes and the fixed
    // priorities alike, so that order of registration alone cannot pass the test.
    dispatcher().addEventListenerWithSceneGraphPriority(logging("back", false, false), back.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("front", false, false), front.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("below", false, false), below.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("frontChild", false, false), frontChild.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("top", false, false), top.get());
    dispatcher().addEventListenerWithFixedPriority(logging("fixed 2", false, false), 2);
    dispatcher().addEventListenerWithFixedPriority(logging("fixed -1", false, false), -1);
    dispatcher().addEventListenerWithFixedPriority(logging("fixed 1", false, false), 1);

    // No listener claims or swallows, so the one touch visits all eight and the log shows the
    // complete order.
    input().touchesBegan({{0, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -1 began", "top began", "frontChild began", "front began",
                                             "below began", "back began", "fixed 1 began", "fixed 2 began"}));

    // Reordering takes effect at the next touch.
    log.clear();
    // A z-order of 10 lifts back over top, which has 5. It is looked for at index 1 because "fixed
    // -1" still comes before the whole scene graph.
    back->setLocalZOrder(10);
    input().touchesBegan({{1, {1, 1}}});
    EXPECT_EQ(log[1], "back began");
}

// The drawing order is remembered between touches; every kind of change to
// the scene graph must still reach the next touch.
TEST_F(EventDispatcherTest, TheOrderFollowsEveryChangeOfTheSceneGraph) {
    // Both have z-order 0, so the one added later, b, is drawn above and is asked first.
    RefPtr<Node> a = child(*scene, 0);
    RefPtr<Node> b = child(*scene, 0);
    dispatcher().addEventListenerWithSceneGraphPriority(logging("a", false, false), a.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("b", false, false), b.get());
    RefPtr<Node> holder = Node::create();
    int finger = 0;
    // Gives the name of the listener that hears a new touch first, or an empty string if none
    // does. Each call uses up a finger id, since the earlier fingers are never lifted.
    const auto first = [&] {
        log.clear();
        input().touchesBegan({{finger++, {1, 1}}});
        return log.empty() ? std::string() : log.front();
    };
    EXPECT_EQ(first(), "b began");
    EXPECT_EQ(first(), "b began") << "nothing changed";
    a->setLocalZOrder(1);
    EXPECT_EQ(first(), "a began") << "a new z-order";
    // False means no cleanup: with cleanup the listener of b would be removed too, and b could not
    // answer after its move.
    b->removeFromParentAndCleanup(false);
    holder->addChild(b);
    // The z-order of b itself counts only among the children of holder. Against a, which has 1, it
    // is the 2 of holder that puts b on top, and lowering holder to 0 puts it underneath again.
    scene->addChild(holder, 2);
    EXPECT_EQ(first(), "b began") << "moved under a node drawn on top";
    holder->setLocalZOrder(0);
    EXPECT_EQ(first(), "a began") << "its new parent sent down";
    RefPtr<Node> cover = child(*a, 0);
    dispatcher().addEventListenerWithSceneGraphPriority(logging("cover", false, false), cover.get());
    EXPECT_EQ(first(), "cover began") << "a child drawn over its parent";
}

// The dispatcher keeps the order of its listeners between events: after each
// change of a table, applied one after another, a touch's beginning and its
// moves reach the listeners in the order a new dispatcher, given the same
// listeners in the same order, sorts them in.
TEST_F(EventDispatcherTest, TheRememberedOrderIsWhatAFreshSortGivesAfterEveryChange) {
    // The references held here keep the nodes alive while they are off the scene, as under and inB
    // are for a time, since the table below stores plain pointers.
    RefPtr<Node> a = child(*scene, 0);
    RefPtr<Node> b = child(*scene, 0);
    RefPtr<Node> under = child(*a, -1);
    RefPtr<Node> inB = child(*b, 0);
    RefPtr<Node> elsewhere = Node::create(); // off the scene
    // What is needed to register the same listener again with a second dispatcher. The priority is
    // read only when node is null.
    struct Registration {
        std::string name;
        Node* node; // null: fixed priority
        int priority;
    };
    // This list and the next run in step: index i in both is the same listener, and each addition
    // or removal must change both.
    std::vector<Registration> registered;
    std::vector<RefPtr<EventListenerTouchOneByOne>> remembered; // in dispatcher(), by registration
    const auto add = [&](const std::string& name, Node* node, int priority = 0) {
        registered.push_back({name, node, priority});
        // Claiming makes the listener hear the move and the end as well, and not swallowing lets
        // the touch go on to the others, so the order shows in each phase.
        remembered.push_back(logging(name, true, false));
        if (node != nullptr) {
            dispatcher().addEventListenerWithSceneGraphPriority(remembered.back(), node);
        } else {
            dispatcher().addEventListenerWithFixedPriority(remembered.back(), priority);
        }
    };
    // Takes out the first entry of that name and does nothing if there is none. Returning right
    // after the erase matters, as the loop's index would no longer fit the shortened lists.
    const auto removeListener = [&](const std::string& name) {
        for (std::size_t i = 0; i < registered.size(); ++i) {
            if (registered[i].name != name) continue;
            dispatcher().removeEventListener(remembered[i].get());
            registered.erase(registered.begin() + static_cast<long>(i));
            remembered.erase(remembered.begin() + static_cast<long>(i));
            return;
        }
    };
    add("a", a.get());
    add("b", b.get());
    add("under", under.get());
    add("inB", inB.get());
    add("fixed -1", nullptr, -1);
    add("fixed 2", nullptr, 2);

    // What the listeners hear of a touch beginning and moving, in order.
    const auto heard = [this](EventDispatcher& to) {
        // The log is shared by both dispatchers, so it is emptied first and handed back as a copy
        // that the next call cannot disturb.
        log.clear();
        // The events are built by hand and sent straight to the given dispatcher, because
        // TouchInput serves only the director's own. Sending the end as well leaves no claimed
        // touch behind for the next round.
        const RefPtr<Touch> touch = Touch::create(0, {1, 1});
        EventTouch began(EventTouch::EventCode::Began, {touch.get()});
        EventTouch moved(EventTouch::EventCode::Moved, {touch.get()});
        EventTouch ended(EventTouch::EventCode::Ended, {touch.get()});
        to.dispatchEvent(began);
        to.dispatchEvent(moved);
        to.dispatchEvent(ended);
        return log;
    };
    // Builds the reference answer: a dispatcher that has never sorted anything gets new listeners
    // with the same names, nodes and priorities in the same order of registration. It lives for
    // one touch only.
    const auto freshly = [&] {
        EventDispatcher fresh;
        for (const Registration& r : registered) {
            if (r.node != nullptr) {
                fresh.addEventListenerWithSceneGraphPriority(logging(r.name, true, false), r.node);
            } else {
                fresh.addEventListenerWithFixedPriority(logging(r.name, true, false), r.priority);
            }
        }
        return heard(fresh);
    };

    // The rows build on one another and cannot be shuffled: "that node" was registered off the
    // scene one row before, and "the same z-order again" is the 1 that a got in the second row.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"a raised over b", [&] { a->setLocalZOrder(1); }},
        {"a child sent below its parent", [&] { inB->setLocalZOrder(-1); }},
        {"a node moved to another parent", [&] {
             under->removeFromParentAndCleanup(false);
             b->addChild(under, 3);
         }},
        {"a listener added on a node drawn on top", [&] { add("top", child(*scene, 9).get()); }},
        {"a listener added at a fixed priority between others", [&] { add("fixed -5", nullptr, -5); }},
        {"a listener removed", [&] { removeListener("b"); }},
        {"a node taken off the scene", [&] { inB->removeFromParentAndCleanup(false); }},
        {"a listener added on a node off the scene", [&] { add("elsewhere", elsewhere.get()); }},
        {"that node put on the scene at the bottom", [&] { scene->addChild(elsewhere, -4); }},
        {"a node given the same z-order again", [&] { a->setLocalZOrder(1); }},
        {"the bottom node raised to the top", [&] { elsewhere->setLocalZOrder(20); }},
        {"another scene running, with listeners of its own", [&] {
             RefPtr<Scene> next = Scene::create();
             add("next low", child(*next, 0).get());
             add("next high", child(*next, 1).get());
             // The old scene stays alive through the fixture's reference, so the pointers
             // registered for its nodes remain valid, while the tick lets the director make the
             // switch before the orders are compared.
             director().replaceScene(next);
             director().tick(0.0f);
         }},
    };
    for (const auto& c : changes) {
        c.change();
        // The remembered dispatcher is asked after every single change, so it enters each row with
        // an order already kept from the row before; asking it only at the end would test one
        // sort.
        const auto expected = freshly();
        EXPECT_EQ(heard(dispatcher()), expected) << "after " << c.what;
    }
}

// At first high, on top, swallows without claiming: it logs its "began" and is out, and low claims
// the touch and gets the rest. Then top claims and swallows, so neither high nor low hears even
// the beginning.
TEST_F(EventDispatcherTest, OnlyTheClaimerHearsTheRestAndSwallowingStopsOthers) {
    RefPtr<Node> low = child(*scene, 0);
    RefPtr<Node> high = child(*scene, 1);
    dispatcher().addEventListenerWithSceneGraphPriority(logging("low", true, false), low.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("high", false, true), high.get());
    input().touchesBegan({{0, {1, 1}}});
    input().touchesMoved({{0, {2, 2}}});
    input().touchesEnded({{0, {2, 2}}});
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "low began", "low moved", "low ended"}))
        << "a swallowing listener that does not claim lets the touch through";

    log.clear();
    RefPtr<Node> top = child(*scene, 2);
    dispatcher().addEventListenerWithSceneGraphPriority(logging("top", true, true), top.get());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended"}));
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetTheTouchesNotSwallowed) {
    RefPtr<Node> modal = child(*scene, 1);
    auto swallower = EventListenerTouchOneByOne::create();
    swallower->setSwallowTouches(true);
    // Claims finger 1 only. As the listener swallows, that finger is taken out of what the others
    // get, while the fingers it refuses stay in.
    swallower->onTouchBegan = [](Touch* touch, Event*) { return touch->getId() == 1; };
    dispatcher().addEventListenerWithSceneGraphPriority(swallower, modal.get());

    std::vector<std::vector<int>> heard;
    auto multi = EventListenerTouchAllAtOnce::create();
    multi->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        std::vector<int> ids;
        for (const Touch* t : touches) ids.push_back(t->getId());
        heard.push_back(ids);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(multi, child(*scene, 0).get());

    // Three fingers land in one event. Finger 1 is swallowed, so the all-at-once listener is
    // called a single time with 0 and 2, in their original order.
    input().touchesBegan({{0, {1, 1}}, {1, {2, 2}}, {2, {3, 3}}});
    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{0, 2}}));
    input().touchesBegan({{3, {1, 1}}});
    EXPECT_EQ(heard.back(), (std::vector<int>{3}));
}

TEST_F(EventDispatcherTest, RemovedDuringADispatchIsNotCalledAgain) {
    RefPtr<Node> first = child(*scene, 1);
    RefPtr<Node> second = child(*scene, 0);
    auto victim = logging("victim", true, false);
    // A plain pointer, so that the handler does not keep the victim alive. It serves as a key for
    // the removal even after the listener is gone.
    EventListener* victimRaw = victim.get();
    auto remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover began");
        dispatcher().removeEventListener(victimRaw);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(remover, first.get());
    dispatcher().addEventListenerWithSceneGraphPriority(victim, second.get());
    victim.reset(); // the dispatcher held the only reference

    // Both fingers come in one event, so the remover runs twice and the second time names a
    // listener already removed, which must have no effect. The victim, lying lower, is due after
    // the remover for each finger and must hear neither.
    input().touchesBegan({{0, {1, 1}}, {1, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"remover began", "remover began"}));
}

TEST_F(EventDispatcherTest, AddedDuringADispatchHearsTheNextEvent) {
    auto adder = EventListenerTouchOneByOne::create();
    adder->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("adder began");
        // The log has one line only during the first call, so "late" is registered once. Its
        // priority 5 lies behind the adder's 1, where the dispatch in progress would still get to
        // it if new listeners were let in at once.
        if (log.size() == 1) dispatcher().addEventListenerWithFixedPriority(logging("late", false, false), 5);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(adder, 1);
    input().touchesBegan({{0, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"adder began"}));
    input().touchesBegan({{1, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"adder began", "adder began", "late began"}));
}

TEST_F(EventDispatcherTest, NodeListenersPauseOffSceneAndGoWithTheNode) {
    RefPtr<Node> node = Node::create();
    auto listener = logging("node", true, false);
    // Registration succeeds although the node is off the scene; the listener just waits, and
    // starts to hear touches when the node is added below.
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    tap();
    EXPECT_TRUE(log.empty()) << "the node is not in the running scene";

    scene->addChild(node);
    tap();
    // One "began" and one "ended" from the tap. The count then stays at 2 through the pause and
    // the removal, which shows that neither later tap got through.
    EXPECT_EQ(log.size(), 2u);
    node->pause();
    tap();
    EXPECT_EQ(log.size(), 2u);
    node->resume();

    node->removeFromParent();
    EXPECT_FALSE(listener->isRegistered()) << "removal with cleanup removes its listeners";
    // The node returns without its listener: putting it back does not undo the cleanup, so it
    // would have to be registered anew.
    scene->addChild(node);
    tap();
    EXPECT_EQ(log.size(), 2u);

    // An owner that kept a plain pointer may still remove it afterwards.
    EventListener* kept = listener.get();
    // The dispatcher let go of the listener when the node was removed, so this may destroy it. The
    // call below must therefore treat the pointer as an address to look up and not read through
    // it.
    listener.reset();
    dispatcher().removeEventListener(kept);
}

TEST_F(EventDispatcherTest, ANodeRemovingItselfFromItsOwnTouchHandler) {
    RefPtr<Node> node = child(*scene, 0);
    Node* raw = node.get();
    auto listener = EventListenerTouchOneByOne::create();
    // Holds the node by plain pointer, since a counted reference here would keep it alive and
    // defeat the test.
    listener->onTouchBegan = [raw](Touch*, Event*) {
        raw->removeFromParent();
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, raw);
    // With the test's own references gone, the handler's removal of the node can release both node
    // and listener while the handler is still running. The dispatcher has to survive that, and
    // also the end of a touch whose claimer has left.
    listener.reset();
    node.reset();
    tap();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(EventDispatcherTest, CustomEventsByNameWithUserDataAndFixedOrder) {
    int payload = 42;
    std::vector<std::string> heard;
    // The user data travels as an untyped pointer, so the cast must name the type that was sent.
    // The payload is a local variable, which works because the listeners have run by the time the
    // dispatch call returns.
    dispatcher().addCustomEventListener("Background", [&](EventCustom* e) {
        heard.push_back("late " + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    auto early = EventListenerCustom::create("Background", [&](EventCustom*) { heard.push_back("early"); });
    // Registered second but called first: -5 puts it ahead of the listener added without a
    // priority.
    dispatcher().addEventListenerWithFixedPriority(early, -5);
    dispatcher().addCustomEventListener("Foreground", [&](EventCustom*) { heard.push_back("foreground"); });

    dispatcher().dispatchCustomEvent("Background", &payload);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "late 42"}));
    // Removal goes by name and covers both ways of registering, so the second "Background" reaches
    // nobody while "Foreground" is untouched.
    dispatcher().removeCustomEventListeners("Background");
    dispatcher().dispatchCustomEvent("Background", &payload);
    dispatcher().dispatchCustomEvent("Foreground");
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "late 42", "foreground"}));
}

TEST_F(EventDispatcherTest, RefusesBadRegistrations) {
    testsupport::LogCapture capture;
    auto listener = logging("x", false, false);
    // Zero is refused as a fixed priority; the place between negative and positive belongs to the
    // scene-graph listeners.
    EXPECT_FALSE(dispatcher().addEventListenerWithFixedPriority(listener, 0));
    EXPECT_FALSE(dispatcher().addEventListenerWithSceneGraphPriority(listener, nullptr));
    // The two refusals before left the listener unregistered, so it can still be accepted here. Of
    // the four calls three fail, and each failure logs one line.
    EXPECT_TRUE(dispatcher().addEventListenerWithFixedPriority(listener, 3));
    EXPECT_FALSE(dispatcher().addEventListenerWithFixedPriority(listener, 4)) << "already registered";
    EXPECT_EQ(capture.lines.size(), 3u);
}

TEST_F(EventDispatcherTest, TouchesKeepStartAndPreviousLocations) {
    std::vector<Vec2> seen;
    auto listener = EventListenerTouchOneByOne::create();
    // Without the claim the listener would hear no moves and seen would stay empty.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        // Overwritten at each move, so the check sees the last one: start {1, 1}, previous {4, 5},
        // now {6, 9}, and the difference of the last two, {2, 4}.
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
    };
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    input().touchesBegan({{7, {1, 1}}});
    input().touchesMoved({{7, {4, 5}}});
    input().touchesMoved({{7, {6, 9}}});
    EXPECT_EQ(seen, (std::vector<Vec2>{{1, 1}, {4, 5}, {6, 9}, {2, 4}}));
    input().touchesMoved({{8, {0, 0}}}); // never began: ignored
    // The one active touch is finger 7, which was never lifted; the stray move of finger 8 must
    // not have created a second.
    EXPECT_EQ(input().getActiveTouchCount(), 1u);
    input().cancelAll();
    EXPECT_EQ(input().getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, WhatATouchWouldReachIsAskedWithoutTouchingAnything) {
    // From the top: a swallowing cover over the right half, a listener that
    // takes and passes on, a node without the question, and the bottom.
    RefPtr<Node> bottom = child(*scene, 0);
    // Registered below as a swallower but without wouldClaimAt. It can give no answer in advance,
    // so it is left out of the list and does not end it either.
    RefPtr<Node> silent = child(*scene, 1);
    RefPtr<Node> passing = child(*scene, 2);
    RefPtr<Node> cover = child(*scene, 3);
    // Adds the question to a logging listener, so that a touch delivered by mistake would show up
    // in the log.
    const auto asking = [&](const std::string& name, bool swallows, std::function<bool(Vec2)> would) {
        RefPtr<EventListenerTouchOneByOne> listener = logging(name, true, swallows);
        listener->wouldClaimAt = std::move(would);
        return listener;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(asking("bottom", true, [](Vec2) { return true; }), bottom.get());
    dispatcher().addEventListenerWithSceneGraphPriority(logging("silent", true, true), silent.get());
    dispatcher().addEventListenerWithSceneGraphPriority(asking("passing", false, [](Vec2) { return true; }), passing.get());
    dispatcher().addEventListenerWithSceneGraphPriority(asking("cover", true, [](Vec2 at) { return at.x > 100; }),
                                                        cover.get());
    // At x 50 the cover declines, passing takes the touch and lets it on, and bottom ends the
    // list. At x 150 the cover takes and swallows it, so nothing below is named.
    EXPECT_EQ(dispatcher().touchTakersAt({50, 10}), (std::vector<Node*>{passing.get(), bottom.get()}));
    EXPECT_EQ(dispatcher().touchTakersAt({150, 10}), std::vector<Node*>{cover.get()});
    EXPECT_TRUE(log.empty()) << "no listener heard a touch";
}

} // namespace
