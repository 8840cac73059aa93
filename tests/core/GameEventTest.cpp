/*
 * Fixes the rules listeners rely on: call order, duplicates, removal during a raise, nested raises
 * and exceptions, plus the typed points event. Handlers write their names into one trace owned by
 * the fixture, and most tests compare that trace as a whole, so a missing, extra or misplaced call
 * fails. A listener is identified by receiver address and handler, which is why one made anew can
 * remove an earlier registration. Receivers must therefore stay in place while registered.
 */
#include "core/GameEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/AddPointsEvent.h"

namespace tilefall {
namespace {

// A receiver that records its calls into a shared trace.
struct Recorder {
    std::string name;
    std::vector<std::string>* trace;
    // Needed only by the handlers that unregister or raise again; a test using those must set the
    // pointer before the raise.
    GameEvent* event = nullptr;
    GameEvent* inner = nullptr;
    // Keeps the address, not a copy, so a test can check that the raiser's own array was passed
    // on.
    const EventArgs* seenArgs = nullptr;

    void OnEvent(const EventArgs& args) {
        seenArgs = &args;
        trace->push_back(name);
    }
    // The "()" sets this handler apart in the trace from OnEvent on the same receiver.
    void OnEventNoArgs() { trace->push_back(name + "()"); }
    void UnregisterSelf(const EventArgs&) {
        trace->push_back(name);
        event->UnRegisterListener(GameEvent::Listener::Make<&Recorder::UnregisterSelf>(this));
    }
    void RaiseInner(const EventArgs&) {
        // The two marks enclose whatever the inner raise records, which makes the nesting visible
        // in a flat list.
        trace->push_back(name + ">");
        inner->Raise();
        trace->push_back(name + "<");
    }
    void Throw(const EventArgs&) {
        // Recorded before throwing, so the trace proves that the handler was reached.
        trace->push_back(name);
        throw std::runtime_error("handler failed");
    }
};

class GameEventTest : public ::testing::Test {
  protected:
    Recorder Make(const std::string& name) { return Recorder{name, &trace}; }
    std::vector<std::string> trace;
    GameEvent event;
};

TEST_F(GameEventTest, ListenersRunInRegistrationOrderWithTheSameArray) {
    Recorder a = Make("a"), b = Make("b");
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&a));
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEventNoArgs>(&b));
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&b));
    const EventArgs args{std::string("WORD")};
    event.Raise(args);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b()", "b"}));
    EXPECT_EQ(a.seenArgs, &args);
    EXPECT_EQ(b.seenArgs, &args);
    EXPECT_EQ(*GameEvent::Arg<std::string>(args, 0), "WORD");
    // Arg answers a wrong type or an index past the end with null instead of throwing, so callers
    // must test the pointer before using it.
    EXPECT_EQ(GameEvent::Arg<int>(args, 0), nullptr);
    EXPECT_EQ(GameEvent::Arg<std::string>(args, 1), nullptr);
}

TEST_F(GameEventTest, RaiseWithoutArgumentsPassesTheSharedEmptyArray) {
    Recorder a = Make("a");
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&a));
    event.Raise();
    ASSERT_NE(a.seenArgs, nullptr);
    EXPECT_TRUE(a.seenArgs->empty());
    // Compares addresses: each raise without arguments passes the same shared object.
    EXPECT_EQ(a.seenArgs, &GameEvent::EmptyArgs());
}

TEST_F(GameEventTest, DuplicateRegistrationIsCalledTwiceAndUnregisteredOnceAtATime) {
    Recorder a = Make("a"), b = Make("b");
    const auto la = GameEvent::Listener::Make<&Recorder::OnEvent>(&a);
    event.RegisterListener(la);
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&b));
    event.RegisterListener(la);
    event.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));

    // The last equal registration goes: a fresh listener of the same pair matches.
    trace.clear();
    event.UnRegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&a));
    event.Raise();
    // From a, b, a the last entry was removed. Had the first gone, the trace would read b, a.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));

    // Same receiver, other handler, or same handler, other receiver: no match.
    event.UnRegisterListener(GameEvent::Listener::Make<&Recorder::OnEventNoArgs>(&a));
    Recorder other = Make("a");
    event.UnRegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&other));
    // Both attempts are ignored without an error, and the two registrations left from before
    // remain.
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST_F(GameEventTest, SelfUnregistrationTakesEffectFromTheNextRaise) {
    Recorder a = Make("a"), b = Make("b");
    a.event = &event;
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::UnregisterSelf>(&a));
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&b));
    event.Raise();
    event.Raise();
    // The first raise gives a, b: removing a in the middle of it must not make the loop skip b.
    // The second raise gives only b.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(GameEventTest, NestedRaiseCompletesDepthFirst) {
    GameEvent inner;
    Recorder outerFirst = Make("o1"), outerSecond = Make("o2"), innerListener = Make("i");
    outerFirst.inner = &inner;
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::RaiseInner>(&outerFirst));
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&outerSecond));
    inner.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&innerListener));
    event.Raise();
    // The inner listener finishes before o1 resumes, and o2 waits for both; nested raises are not
    // queued.
    EXPECT_EQ(trace, (std::vector<std::string>{"o1>", "i", "o1<", "o2"}));
}

TEST_F(GameEventTest, ExceptionStopsTheRaiseAndReachesTheRaiser) {
    Recorder a = Make("a"), b = Make("b");
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::Throw>(&a));
    event.RegisterListener(GameEvent::Listener::Make<&Recorder::OnEvent>(&b));
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The exception passes through Raise, so b, registered after a, is never called.
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

struct PointsReceiver {
    std::vector<int> counts;
    const engine::RectTransform* from = nullptr;
    void OnPoints(const engine::RectTransform* start, int count) {
        from = start;
        counts.push_back(count);
    }
};

TEST(AddPointsEventTest, CarriesTheStartElementAndCount) {
    AddPointsEvent points;
    PointsReceiver r;
    points.Raise(nullptr, 5);  // nobody listens: nothing happens
    points.AddListener(AddPointsEvent::Listener::Make<&PointsReceiver::OnPoints>(&r));
    // The pointer is only compared, never dereferenced, so any distinct address will do and no
    // real element is needed.
    const auto* marker = reinterpret_cast<const engine::RectTransform*>(&r);
    points.Raise(marker, 1);
    points.RemoveListener(AddPointsEvent::Listener::Make<&PointsReceiver::OnPoints>(&r));
    points.Raise(marker, 2);
    // The 5 was raised before the listener was added and the 2 after it was removed, so only the 1
    // arrives.
    EXPECT_EQ(r.counts, std::vector<int>{1});
    EXPECT_EQ(r.from, marker);
}

}  // namespace
}  // namespace tilefall
