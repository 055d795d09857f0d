// CookerOutputAutomation: a kitchen assistant that throws dishes between
// stations once its skill is bought. A pot assistant takes cooked dishes from
// the pot's output and throws each into the seasoning station, or into the
// shop when the station refuses it; a seasoner assistant (`_isPotAssistant`
// false) throws seasoned dishes into the shop. Its speed is a stat in throws per
// second; its deposits bypass the cook's limits.
//
// Every throw falls exactly on a swing end of the throw animation, of which one
// loop holds `_throwsPerAnimationLoop`. At rates above the loop's natural rate
// N the loop runs continuously at rate / N times its speed (several throws in a
// long frame, never more than are waiting); at lower rates the pose is held
// between throws and each swing starts just in time to end when the throw is
// due. It runs on the frame loop while its object is active, so it lives
// outside the kitchen group that a run hides, while its look (animator, voice)
// is inside it. During a run its throw sound is silent.
//
//   components:
//     CookerOutputAutomation:
//       _cooker: Kitchen/Hearth/Pot
//       _seasoner: Kitchen/Grinder/Seasoner
//       _shop: Kitchen/Counter
//       _assistantAnimator: Kitchen/Goblin/Body
//       _foodParentTransform: Kitchen/Table/Stack
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>

#include <engine/audio/audio_clip.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/items/dish.h>

namespace engine {
class Animator;
class MixerGroup;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

class Cooker;
class DishSeller;
class GoblinAssistantReactiveAudio;
class Seasoner;

class CookerOutputAutomation final : public engine::Component {
public:
    static constexpr float PhaseEpsilon = 0.0001f;
    static constexpr const char* IS_THROWING = "isThrowing";
    static constexpr const char* THROWING_SPEED = "throwingSpeed";

    static void Describe(engine::Schema<CookerOutputAutomation>& schema);

    /// The dishes waiting at the station it takes from; none without that station.
    const std::deque<model::Dish>* Input() const;
    /// Throws per second at which the loop plays at its own speed.
    float NaturalContinuousThrowRate() const noexcept;
    /// Phase between two swing ends.
    float ThrowPhaseSpacing() const noexcept;
    bool AutomationActive() const noexcept { return _automationActive; }
    bool UsingContinuousLoop() const noexcept { return _usingContinuousLoop; }
    float AnimationPhase() const noexcept { return _animationPhase; }

    /// Phase from the current one to the next swing end; a full spacing when on one.
    float GetPhaseDistanceToNextSwingEnd() const;
    /// Moves the phase by `phaseDelta`, stopping on the next swing end; true when it was reached.
    bool AdvancePhaseUntilNextSwingEnd(float phaseDelta);
    /// One throw.
    void MoveInstant();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetAnimatorThrowing(bool isThrowing, float speed);
    void StopAutomation();
    void BeginAutomationIfNeeded(float throwRate, bool continuousLoop);
    void UpdateFirstScheduledThrow(float throwRate, bool continuousLoop);
    void UpdateContinuousLoop(float throwRate);
    void UpdateDiscreteThrows(float throwRate);
    float GetContinuousAnimatorSpeed(float throwRate) const {
        return throwRate / NaturalContinuousThrowRate();
    }
    void SnapAnimatorToCurrentPhase();
    void PlaySound(const engine::AudioClip& clip, const engine::Ref<engine::MixerGroup>& group,
                   float minPitch, float maxPitch);
    bool HasInput() const;

    engine::Ref<Cooker> _cooker;
    engine::Ref<Seasoner> _seasoner;
    engine::Ref<DishSeller> _shop;
    engine::Ref<engine::Animator> _assistantAnimator;
    engine::Ref<GoblinAssistantReactiveAudio> _assistantReactiveAudio;
    engine::Ref<engine::SceneObject> _foodParentTransform;
    bool _isPotAssistant = true;
    float _foodParentNewXPosition = 0.88f;
    // Animation sync
    std::int32_t _throwsPerAnimationLoop = 2;
    float _animationLoopDurationAtSpeedOne = 1.f; ///< Seconds of one loop at animator speed 1.
    bool _freezeAnimatorBetweenLowRateThrows = true;
    bool _snapAnimatorToFreezePose = true;
    std::string _throwAnimationStateName = "throw";
    std::int32_t _throwAnimationLayer = 0;
    float _idleExitAnimationSpeed = 1.f;
    float _minimumThrowRateForContinuousLoop = 0.f; ///< 0: throws per loop over the loop's length.
    // Throw sound
    engine::AudioClip _audioClip;
    engine::Ref<engine::MixerGroup> _audioGroup;
    float _minPitch = 1.f;
    float _maxPitch = 1.f;
    float _throwSoundCooldown = 0.1f; ///< Real seconds between two throw sounds, at least.

    float _lastThrowTime = 0.f; ///< Real seconds.
    float _animationPhase = 0.f;
    float _timeUntilNextThrow = 0.f; ///< Seconds of scaled time.
    bool _automationActive = false;
    bool _usingContinuousLoop = false;
    bool _hasThrownSinceAutomationStarted = false;
    bool _lastAnimatorThrowing = false;
    std::int32_t _throwAnimationStateHash = 0;
    std::int32_t _isThrowingHash = 0;
    std::int32_t _throwingSpeedHash = 0;
    float _lastAnimatorSpeed = std::numeric_limits<float>::lowest(); ///< The first write always happens.
};

} // namespace game::kitchen
