// FeedbackPlayer: an authored list of steps that make a moment felt. Steps
// scale, move, turn, tint and fade things, play sounds, shake the camera,
// switch objects, call operations, destroy objects, hold until resumed, or do
// what the game's own step types do (feedback_step.h).
//
//   components:
//     FeedbackPlayer:
//       time: Real
//       steps:
//         - ScaleStep: { target: Icon, from: [0, 0, 1], to: [1, 1, 1], duration: 0.25, ease: OutBack }
//         - SoundStep: { clip: sounds/pop, group: audio/interface, delay: 0.1 }
//         - HoldStep:
//         - OpacityStep: { target: Icon, to: 0, duration: 0.2 }
//         - DestroyStep: { delay: 0.2 }
//
// Timing. Holds cut the list into parts. A step starts `delay` seconds after
// its part begins and a part ends when its last step has ended, all on the
// player's clock (`time`: scaled game time or real time). The first part
// begins inside Play; at a hold the player pauses until Resume, and the next
// part begins inside that call. Later steps start before the late update of
// the frame in which they fall due (after that frame's tweens have moved, so a
// tween they start first moves in the next frame, as one started inside Play
// does). Steps due at the same moment start in list order, and a long frame
// starts every step it passes. TotalDuration is the sum of the parts (a hold
// adds nothing), infinite when a step never ends.
//
// Playing. IsPlaying holds from inside Play until the last part ends or the
// player stops; paused at a hold it is still playing. Playing while playing
// starts over. A player that is not active and enabled, or that has no steps,
// finishes inside Play. Disabling the player or deactivating its object stops
// it, and so does destroying it. Stopping leaves what the steps changed where
// it stands; RestoreInitialValues puts back what the steps read when the
// player was created, or when ReadInitialValues last ran.
//
// Playing backwards (the change-direction flag flips the direction, which then
// stays): the parts run last to first, each mirrored in time, and tweens run
// from their end values to their start values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/feedback/feedback_steps.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/signal.h>
#include <engine/tasks/task.h>

namespace engine {

class FeedbackPlayer : public Component {
public:
    static void Describe(Schema<FeedbackPlayer>& schema) { DescribePlayer(schema); }

    /// Plays at the object's world position with intensity 1.
    void Play();
    /// Plays at a position with an intensity; `changeDirection` flips the direction of play first.
    void Play(Vector3 position, float intensity = 1.f, bool changeDirection = false);
    /// Ends the play in progress; what the steps changed stays where it is.
    void Stop();
    /// Goes on past the hold at which the player waits; otherwise does nothing.
    void Resume();

    bool IsPlaying() const noexcept { return _playing; }
    /// Playing and waiting at a hold for Resume.
    bool IsPaused() const noexcept { return _paused; }
    /// True when the last play was backwards.
    bool IsReversed() const noexcept { return _reversed; }

    /// Puts back, step by step, what the steps read when the player initialised.
    void RestoreInitialValues();
    /// Initialises every step again: each reads its initial values anew. Call it after changing
    /// what the steps work on.
    void ReadInitialValues();

    /// Seconds one play takes when nobody holds it up; infinite when a step never ends.
    float TotalDuration() const { return TotalDuration(_steps); }
    /// The same for the player on a template's root, read from the template without making an
    /// instance; nothing when its root has no player.
    static std::optional<float> TotalDuration(const Template& source);
    static float TotalDuration(const FeedbackSteps& steps);

    FeedbackTime Time() const noexcept { return _time; }
    void SetTime(FeedbackTime time) noexcept { _time = time; }
    bool PlaysOnEnable() const noexcept { return _playOnEnable; }
    void SetPlaysOnEnable(bool play) noexcept { _playOnEnable = play; }

    /// The steps, for code that fills in what they work on (then ReadInitialValues). Changing
    /// them while the player plays raises InvalidOperationError.
    const FeedbackSteps& Steps() const noexcept { return _steps; }
    FeedbackSteps& EditSteps();

protected:
    /// Describes the player's fields; a derived player's Describe calls it.
    template <class T>
    static void DescribePlayer(Schema<T>& schema) {
        schema.Field("steps", &FeedbackPlayer::_steps);
        schema.Field("time", &FeedbackPlayer::_time);
        schema.Field("playOnEnable", &FeedbackPlayer::_playOnEnable);
        schema.Operation("Play", static_cast<void (FeedbackPlayer::*)()>(&FeedbackPlayer::Play));
        schema.Operation("Stop", &FeedbackPlayer::Stop);
        schema.Operation("Resume", &FeedbackPlayer::Resume);
        schema.Operation("RestoreInitialValues", &FeedbackPlayer::RestoreInitialValues);
    }

    // A derived player calls these when it overrides them.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// One part of the list: the steps between two holds.
    struct Part {
        std::size_t begin = 0;
        std::size_t end = 0;
        float length = 0.f;
    };
    /// The next step of a part to start.
    struct Due {
        std::size_t index = 0;
        float start = 0.f;
    };

    // Scheduling (feedback_player_run.cpp).
    Task<> Run(std::uint64_t run, CancellationToken token);
    static std::size_t PartCount(const FeedbackSteps& steps);
    static Part PartAt(const FeedbackSteps& steps, std::size_t part);
    float StartOf(const FeedbackStep& step, const Part& part) const;
    std::optional<Due> NextDue(const Part& part, const std::optional<Due>& previous) const;
    double Now() const;
    /// Seconds on the player's clock since `begin`.
    float Since(double begin) const;
    void Start(FeedbackStep& step);

    /// Ends the run in progress and the steps that still run.
    void EndRun();

    FeedbackSteps _steps;
    FeedbackTime _time = FeedbackTime::Scaled;
    bool _playOnEnable = false;

    FeedbackPlay _play;
    std::optional<CancellationTokenSource> _runSource;
    std::unique_ptr<Signal<>> _hold;
    std::uint64_t _runs = 0; ///< Counts plays and stops; a run that sees it change has ended.
    bool _playing = false;
    bool _paused = false;
    bool _reversed = false;
};

} // namespace engine
