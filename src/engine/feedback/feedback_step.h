// FeedbackStep: one step of a feedback player (feedback_player.h). The engine
// has steps that tween a transform or a sprite's colour, play a sound, shake
// the camera, switch an object, call operations, destroy an object and hold;
// the game adds its own by deriving from FeedbackStepOf and registering them
// (feedback_steps.h):
//
//   class SpawnSparks final : public engine::FeedbackStepOf<SpawnSparks> {
//   public:
//       static void Describe(engine::Schema<SpawnSparks>& schema) {
//           DescribeStep(schema);
//           schema.Field("offset", &SpawnSparks::offset);
//       }
//       engine::Vector2 offset{0.f};
//
//   private:
//       void OnInitialize(engine::FeedbackPlayer& player) override;            // the player initialises
//       void OnPlay(engine::FeedbackPlayer& player, const engine::FeedbackPlay& play) override;
//   };
//
// A step's authored settings are its public fields. What it holds while it
// runs (a tween, the values it read) lives in Transient members, so that a
// copy of a playing step starts idle.
#pragma once

#include <memory>
#include <typeinfo>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>

namespace engine {

class FeedbackPlayer;

/// The clock of a feedback player and of everything its steps start.
enum class FeedbackTime : std::uint8_t {
    Scaled, ///< Game time: stops while the game is paused.
    Real,   ///< Real time: runs at time scale 0 too.
};

/// One play of a player, as its steps see it.
struct FeedbackPlay {
    Vector3 position{0.f}; ///< Where it plays: the player's object unless the caller says otherwise.
    float intensity = 1.f; ///< Scales the strength of steps that have one (a sound's volume, a shake).
    bool reversed = false; ///< Played backwards: tweens run from their end values to their start values.
    FeedbackTime time = FeedbackTime::Scaled;
};

/// Run-time state of a step: a copy of the step starts without it.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) noexcept {}
    Transient& operator=(const Transient&) noexcept { return *this; }
};

class FeedbackStep {
public:
    virtual ~FeedbackStep() = default;

    /// A step that is not active is skipped: never initialised, played or counted.
    bool active = true;
    /// Seconds from the start of its part of the sequence (the start, or the resume after a hold).
    float delay = 0.f;

    /// Seconds from its start to its end: 0 for a step that acts at once, infinite for one that
    /// never ends (a tween that loops forever).
    virtual float Duration() const { return 0.f; }
    /// A hold ends its part of the sequence: the player pauses there until resumed.
    virtual bool IsHold() const noexcept { return false; }

    /// A copy with the same settings and no run-time state; references inside a cloned tree point
    /// into the clone.
    virtual std::unique_ptr<FeedbackStep> Copy(const CloneContext& context) const = 0;

    /// The fields every step has; a step's Describe calls it first.
    template <class T>
    static void DescribeStep(Schema<T>& schema) {
        schema.Field("active", &FeedbackStep::active);
        schema.Field("delay", &FeedbackStep::delay).AtLeast(0.f);
    }

protected:
    friend class FeedbackPlayer;

    /// The player initialises: when it is created, and when asked to read initial values again.
    /// Read here what OnRestore puts back.
    virtual void OnInitialize(FeedbackPlayer& /*player*/) {}
    /// The step's start.
    virtual void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) = 0;
    /// The player stopped: end what still runs, leaving its values where they stand.
    virtual void OnStop(FeedbackPlayer& /*player*/) {}
    /// Puts back what OnInitialize read.
    virtual void OnRestore(FeedbackPlayer& /*player*/) {}
};

/// The base of a concrete step type: gives it Copy through its copy constructor and schema.
template <class Self>
class FeedbackStepOf : public FeedbackStep {
public:
    std::unique_ptr<FeedbackStep> Copy(const CloneContext& context) const final {
        const Self& self = static_cast<const Self&>(*this);
        auto copy = std::make_unique<Self>(self);
        // The schema points the copy's references at the clone's objects.
        if (const SchemaBase* schema = context.RecordSchema(typeid(Self)))
            static_cast<const Schema<Self>*>(schema)->Copy(self, *copy, context);
        return copy;
    }
};

} // namespace engine
