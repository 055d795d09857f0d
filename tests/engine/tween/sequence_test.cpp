/*
 * Checks how a sequence plays tweens and callbacks on one time line. Parts are inserted with their
 * start times and their targets, Start hands back a handle, and stepping frames then drives
 * everything. The lamp shows the values written, while the journal keeps the order of calls, which
 * a final value alone could not show.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tween_test_support.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/tween/sequence_builder.h>

namespace {

using engine::Sequence;
using engine::SequenceBuilder;
using engine::Tween;
using engine::TweenHandle;
using engine::TweenTime;
using tween_tests::Lamp;
using tween_tests::TestTask;
using tween_tests::TweenTest;

/// Notes, in order, what the sequence calls.
class Journal final : public engine::Component {
public:
    void Note(std::string entry) { entries.push_back(std::move(entry)); }
    void Chime() { Note("chime"); }
    void Finished() { Note("finished"); }
    // Cutting the value to a whole number gives a stable text to compare: 9.f becomes "level 9".
    void SetLevel(float value) { Note("level " + std::to_string(static_cast<int>(value))); }
    std::vector<std::string> entries;
};

class TweenSequence : public TweenTest {
protected:
    // Must stay declared before journalRef, which is built from it; members are initialised in
    // order of declaration.
    Journal& journal = Object("Journal").AddComponent<Journal>();
    engine::Ref<Journal> journalRef{journal};
};

TEST_F(TweenSequence, ALongFramePlaysEveryPartItSkipsOnceInOrderOfTime) {
    // Inserted out of order on purpose. Time decides first, and the two parts at 0.5 then play in
    // the order they were inserted, the chime before the level.
    TweenHandle sequence = SequenceBuilder()
                               .Time(TweenTime::Real)
                               .Insert(0.6f, Tween(2.f, 3.f, 0.2f), lampRef, &Lamp::SetIntensity)
                               .InsertCallback(0.5f, &journal, &Journal::Chime)
                               .Insert(0.5f, Tween(7.f, 7.f, 0.f), journalRef, &Journal::SetLevel)
                               .Insert(0.f, Tween(0.f, 1.f, 0.2f), lampRef, &Lamp::SetIntensity)
                               .OnComplete(&journal, &Journal::Finished)
                               .Start();
    EXPECT_EQ(lamp.intensity, 0.f); // the part at 0 writes its start at once, the one at 0.6 waits
    Frame(0.1);
    EXPECT_NEAR(lamp.intensity, 0.5f, 1e-5f);
    EXPECT_TRUE(journal.entries.empty());

    // This one frame passes the starts at 0.5 and 0.6 and the end at 0.8. The lamp ends at 3 only
    // if the later of its two parts writes last.
    Frame(5.0); // over everything
    EXPECT_EQ(lamp.intensity, 3.f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"chime", "level 7", "finished"}));
    EXPECT_FALSE(sequence.IsActive());
    Frames(3, 1.0);
    EXPECT_EQ(journal.entries.size(), 3u);
}

TEST_F(TweenSequence, PartsKeepTheirDelaysAndWriteTheirStartWhenReached) {
    Lamp& second = Object("Second").AddComponent<Lamp>();
    // The second lamp's part is reached at 0.25 s and waits another 0.25 s, so it moves from 0.5 s
    // on. At 0.6 s it is 0.1 / 0.5 of the way from 4 to 5, which is 4.2.
    Sequence()
        .Insert(0.f, Tween(0.f, 1.f, 0.5f), lampRef, &Lamp::SetIntensity)
        .Insert(0.25f, Tween(4.f, 5.f, 0.5f).Delay(0.25f), engine::Ref(&second), &Lamp::SetIntensity)
        .Start();
    Frames(12); // 0.2 s
    EXPECT_EQ(second.writes, 0);
    Frames(6); // 0.3 s: reached, in its delay
    EXPECT_EQ(second.intensity, 4.f);
    Frames(18); // 0.6 s: 0.1 s into it
    EXPECT_NEAR(second.intensity, 4.2f, 1e-3f);
}

// The handle is taken by value, so the suspended coroutine keeps its own copy and not a reference
// to the caller's.
TestTask AwaitSequence(TweenHandle sequence) {
    co_await sequence.Await();
}

TEST_F(TweenSequence, AnAwaitedSequenceEndsWithItsLastPartAndOutlivesAPartsTarget) {
    Lamp& doomed = Object("Doomed").AddComponent<Lamp>();
    TweenHandle sequence = Sequence()
                               .Insert(0.f, Tween(0.f, 1.f, 1.f), engine::Ref(&doomed), &Lamp::SetIntensity)
                               .Insert(0.f, Tween(0.f, 1.f, 0.5f), lampRef, &Lamp::SetIntensity)
                               .Start();
    TestTask task = AwaitSequence(sequence);
    // The part that loses its target is the longest one. Its second still counts: after 40 frames,
    // about 0.67 s, the lamp's part is over but the sequence is not; after 65 frames it is.
    engine::Destroy(doomed);
    Frames(40);
    EXPECT_TRUE(task.Waiting()); // a second's worth of parts, even with one target gone
    EXPECT_EQ(lamp.intensity, 1.f);
    Frames(25);
    EXPECT_TRUE(task.Finished());
}

TEST_F(TweenSequence, CompletingOnDestroyFiresWhatIsLeftOnce) {
    engine::SceneObject& owner = Object("Owner");
    // Only two frames pass after the owner is destroyed, so the parts at 1 s and 5 s can be
    // reached by completion alone, not by time.
    Sequence()
        .Link(owner, engine::TweenLink::CompleteOnDestroy)
        .InsertCallback(0.f, &journal, &Journal::Chime)
        .Insert(1.f, Tween(2.f, 9.f, 1.f), journalRef, &Journal::SetLevel)
        .InsertCallback(5.f, journal, [] { throw std::logic_error("never reached by time"); })
        .OnComplete(&journal, &Journal::Finished)
        .Start();
    Frame();
    EXPECT_EQ(journal.entries, std::vector<std::string>{"chime"});
    engine::Destroy(owner);
    // Has to exist before the frames that complete the sequence, or the report of the throwing
    // callback would go unseen.
    testing_support::LogCapture log;
    Frames(2);
    // The level is noted once, at its end value 9 and without its start value 2. The exception
    // from the callback before it does not keep "finished" from being called.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"chime", "level 9", "finished"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "never reached by time"), 1u);
}

TEST_F(TweenSequence, ABuilderNeverStartedLeavesNothingRunning) {
    {
        SequenceBuilder unused;
        // Inserting at time 0 must not write the start value yet; that is left to Start.
        unused.Insert(0.f, Tween(0.f, 1.f, 1.f), lampRef, &Lamp::SetIntensity);
    }
    Frames(5);
    EXPECT_EQ(lamp.writes, 0);
    EXPECT_EQ(world.System<engine::TweenRunner>().ActiveCount(), 0u);
}

} // namespace
