// TweenRunner: the world system that plays every tween and sequence.
//
// Each pass writes its tweens in the order they were started, so of two tweens
// of one clock on one property the one started last writes last (scaled and
// real-time tweens share a pass). Clocks run at their own points of the frame,
// whatever the order of starting: in one frame a physics-step tween writes
// before a scaled or real-time one, and a before-late-update tween after both.
// A tween started during a pass first moves in the next one. Records come from
// a pool: once warm, starting and playing tweens allocates nothing.
//
// Where in the frame (see TweenTime): physics-step tweens after each step's
// callbacks; scaled and real-time tweens before the update callbacks; the rest
// before the late-update callbacks. Links and targets are looked at whenever a
// tween runs, and for physics-step tweens also before each update, so that they
// end at time scale 0 too.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <engine/scene/world.h>
#include <engine/tween/tween_handle.h>
#include <engine/tween/tween_record.h>

namespace engine {

class SequenceBuilder;
template <class T>
class TweenBuilder;

class TweenRunner final : public WorldSystem {
public:
    /// The current world's runner; raises InvalidOperationError when no world runs.
    static TweenRunner& Current();
    /// The current world's runner, or nullptr.
    static TweenRunner* TryCurrent() noexcept;

    /// Tweens and sequences started and not yet ended.
    std::size_t ActiveCount() const noexcept;

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

private:
    template <class T>
    friend class TweenBuilder;
    friend class SequenceBuilder;
    friend class TweenHandle;
    friend class TweenAwaiter;

    enum class Playback : std::uint8_t { Playing, Finished, Gone };
    enum class Pass : std::uint8_t { Advance, LifetimeOnly };

    // The pool (tween_runner.cpp).
    std::uint32_t Acquire(detail::RecordKind kind);
    detail::TweenRecord& Record(std::uint32_t index) const noexcept { return *_records[index]; }
    detail::TweenRecord* Find(std::uint32_t index, std::uint64_t serial) const noexcept;
    /// Releases a record that is in no list, with its parts.
    void Release(std::uint32_t index) noexcept;
    TweenHandle Start(std::uint32_t index);
    void Cancel(detail::TweenRecord& record);
    void End(detail::TweenRecord& record);
    void RunPass(std::vector<std::uint32_t>& list, Pass pass);

    // Playing (tween_playback.cpp).
    /// Inside the call that starts it: writes the start values that are due at once.
    void Begin(detail::TweenRecord& record);
    void Step(detail::TweenRecord& record, double delta);
    /// False when the record's link or target ended it.
    bool CheckLifetime(detail::TweenRecord& record);
    Playback AdvanceValue(detail::TweenRecord& record, double local);
    void AdvanceSequence(detail::TweenRecord& record, double local);
    void AdvancePart(detail::TweenRecord& part, double local);
    void Settle(detail::TweenRecord& record, Playback playback);
    void Complete(detail::TweenRecord& record);
    void Finish(detail::TweenRecord& record);
    bool Write(detail::TweenRecord& record, float progress);
    static void Invoke(const detail::TweenCallback& callback);

    std::vector<std::unique_ptr<detail::TweenRecord>> _records;
    std::vector<std::uint32_t> _free;
    /// Started records by where they run: physics step, update, before late update.
    std::array<std::vector<std::uint32_t>, 3> _lists;
};

} // namespace engine
