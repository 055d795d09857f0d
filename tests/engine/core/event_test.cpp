/*
 * Checks who hears an event and when: subscription order, changes made during a raise, nested
 * raises, owners that die, and listeners that throw. Listeners append to one shared list of calls,
 * so a single comparison covers both who was called and in what order. The static event at the end
 * has no owner and is cleared by the end of a world instead.
 */
#include <string>
#include <vector>

#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/core/event.h>
#include <engine/scene/scene_object.h>

namespace {

using engine::Event;

class Listener final : public engine::Component {
public:
    std::vector<int>* calls = nullptr;
    int id = 0;
    std::function<void()> onCall;

    // Packs listener and value into one number: id 2 hearing 5 records 205. Values must stay below
    // 100 to be told apart. The record is made before onCall runs, so a callback that throws or
    // raises again still leaves its entry, and in the right place.
    void Heard(int value) {
        calls->push_back(id * 100 + value);
        if (onCall) onCall();
    }
};

class EventTest : public testing_support::WorldTest {
protected:
    Listener& Make(int id) {
        Listener& listener = Object().AddComponent<Listener>();
        listener.calls = &calls;
        listener.id = id;
        return listener;
    }
    std::vector<int> calls;
    Event<int> event;
};

TEST_F(EventTest, RaisesInSubscriptionOrderAndRemovesByOwnerAndHandler) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    event.Add(&a, &Listener::Heard);
    event.Add(&b, &Listener::Heard);
    event.Raise(5);
    event.Remove(&a, &Listener::Heard);
    event.Raise(6);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, 206}));
}

TEST_F(EventTest, ARaiseCallsTheListenersOfItsStart) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    Listener& late = Make(3);
    a.onCall = [&] {
        event.Remove(&b, &Listener::Heard); // still heard by this raise
        event.Add(&late, &Listener::Heard); // heard from the next raise on
    };
    event.Add(&a, &Listener::Heard);
    event.Add(&b, &Listener::Heard);
    event.Raise(1);
    a.onCall = nullptr;
    event.Raise(2);
    // First raise: a and b, though b was removed during it. Second raise: a and late, giving 102
    // and 302.
    EXPECT_EQ(calls, (std::vector<int>{101, 201, 102, 302}));
}

TEST_F(EventTest, NestedRaisesSkipWhatWasRemovedBeforeThem) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    bool nested = false;
    a.onCall = [&] {
        // The nested raise calls this listener again; without the flag it would recurse without
        // end.
        if (nested) return;
        nested = true;
        event.Remove(&b, &Listener::Heard);
        event.Raise(9);
    };
    event.Add(&a, &Listener::Heard);
    event.Add(&b, &Listener::Heard);
    event.Raise(1);
    // Outer raise: a, (nested: a), b. The nested raise began after b left.
    EXPECT_EQ(calls, (std::vector<int>{101, 109, 201}));
}

TEST_F(EventTest, ListenersOfDestroyedOwnersAreDropped) {
    Listener& a = Make(1);
    event.Add(&a, &Listener::Heard);
    engine::Destroy(a.Object());
    // The destruction is only complete once the frame has ended.
    Frame();
    event.Raise(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, ErrorInAListenerIsLoggedAndTheRaiseGoesOn) {
    testing_support::LogCapture log;
    Listener& a = Make(1);
    Listener& b = Make(2);
    a.onCall = [] { throw std::runtime_error("listener failed"); };
    event.Add(&a, &Listener::Heard);
    event.Add(&b, &Listener::Heard);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{101, 201}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "listener failed"));
}

TEST_F(EventTest, CallableListenersLeaveWithTheirOwner) {
    Listener& owner = Make(1);
    int heard = 0;
    int* counter = &heard;
    // Captures a pointer by value, so the copy of the callable held by the event still adds to the
    // local.
    event.Add(owner, [counter](int value) { *counter += value; });
    event.Raise(2);
    event.RemoveAll(owner);
    event.Raise(2);
    EXPECT_EQ(heard, 2);
}

// Lives at namespace scope, so it outlasts each world and would carry its listeners over if
// nothing cleared them.
engine::StaticEvent<> s_staticEvent;
int s_staticHeard = 0;
void HearStatic() {
    ++s_staticHeard;
}

TEST(StaticState, EndingAWorldClearsStaticEvents) {
    {
        engine::World world;
        s_staticEvent.Add(&HearStatic);
        s_staticEvent.Raise();
    }
    // The first world has ended by now; the braces above see to that. A listener that survived
    // would bring the count to 2.
    engine::World second;
    s_staticEvent.Raise();
    EXPECT_EQ(s_staticHeard, 1);
}

} // namespace

namespace {

TEST_F(EventTest, AListenerNeedsAnOwner) {
    // A typed null, so the call takes the same owner-and-handler form as in the other tests.
    Listener* none = nullptr;
    EXPECT_THROW(event.Add(none, &Listener::Heard), engine::ArgumentNullError);
    event.Raise(1);
    EXPECT_TRUE(calls.empty());
}

} // namespace
