// BossChestDropFeedback: the arrival of the biome's boss, the end-of-level
// chest. Every enable drops the chest from above onto where it was placed,
// lands it with particles and a sound, bumps it and keeps it pulsing, and sends
// a shockwave that pushes nearby enemies away in order of distance (no damage).
//
// Its presence also marks its object, and everything below it, as the boss
// chest for the damage model: such an enemy ignores hazards' hits, and contact
// damage never hurts it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/dungeon/room/shockwave.h>

namespace engine {
class MixerGroup;
class ParticleSystem;
class SceneObject;
template <class T>
class Schema;
class Transform;
} // namespace engine

namespace game::combat {
class BasicEnemy;
}

namespace game::dungeon {

class BossChestDropFeedback final : public engine::Component {
public:
    static void Describe(engine::Schema<BossChestDropFeedback>& schema);

    /// True when this component sits on the object or one of its ancestors.
    static bool IsOnOrAbove(const engine::Component& component);

    // Drop
    float dropHeight = 8.f;     ///< World units above the landing position.
    float dropDuration = 0.45f; ///< Seconds of scaled game time.
    // Scale
    float bumpScaleMultiplier = 1.25f;
    float bumpDuration = 0.12f;
    engine::Vector3 pulseMaxScaleMultiplier{1.08f, 1.08f, 1.f};
    float pulseCyclesPerSecond = 0.9f;
    // Shockwave
    bool shockwaveEnabled = true;
    float shockwaveRadius = 4.5f;
    float shockwaveKnockback = 20.f;
    float shockwaveMinimumKnockbackMultiplier = 0.25f; ///< In [0, 1]: the factor at the rim.
    float shockwaveTravelDuration = 0.25f;
    float shockwaveStepInterval = 0.03f;
    std::uint32_t shockwaveLayers = 0xFFFFFFFFu; ///< Layer mask of the colliders it pushes.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> DropSequence(engine::CancellationToken token);
    engine::Task<> Shockwave(engine::CancellationToken token);
    /// By value: a push may end this wave and start another, which refills the list.
    void ApplyShockwaveHit(ShockwaveTarget target);
    void StartBumpAndPulse();
    void ResetVisualRoot();
    void PlayLandingParticles();
    void CancelFeedback();

    engine::Ref<engine::ParticleSystem> _landingParticles;
    engine::AudioClip _landingSound;
    engine::Ref<engine::MixerGroup> _landingAudioGroup;
    engine::Ref<engine::SceneObject> _visualRoot;
    engine::Ref<engine::SceneObject> _scaleTarget;

    engine::Ref<combat::BasicEnemy> _selfEnemy;
    engine::Vector3 _landingPosition{0.f};
    engine::Vector3 _baseScale{1.f};
    bool _pulseActive = false;
    float _bumpStartTime = 0.f;
    std::optional<foundation::ChildCancellationTokenSource> _feedbackCancellationTokenSource;
    std::vector<ShockwaveTarget> _targets;
};

} // namespace game::dungeon
