// PotVisuals: makes the pot look alive. A breathing loop runs while enabled and
// blends an idle flame and a cooking flame by one number, the flame strength
// (0 idle, 1 cooking). Starting to cook raises the strength, boils the water,
// cycles the flame sprites and lets off steam until the pot stops; each
// finished dish pops the pot body about its bottom edge; each ingredient that
// lands splashes. It owns no game state and never calls the pot. Everything
// runs on scaled game time.
//
//   components:
//     PotVisuals:
//       _cooker: ../Pot
//       _flame: { parent: Flame, renderer: Flame, lights: [Flame/Glow], sprites: [kitchen/flame_1,
//       kitchen/flame_2] } _water: { renderer: Water, steam: Steam, waveSpeed: { min: 0.4, max: 1.5 },
//       boilRate: { min: 0, max: 1 } } _splash: Splash _completionPopTarget: Body
#pragma once

#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <engine/tween/curve.h>
#include <engine/tween/ease.h>
#include <foundation/math/closed_range.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace engine {
class Light;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
class Resource;
}

namespace game::kitchen {

class Cooker;

class PotVisuals final : public engine::Component {
public:
    /// The flame: a sprite whose height and lights follow the strength, and a flip-book.
    struct Flame {
        engine::Ref<engine::SceneObject> parent;
        engine::Ref<engine::SpriteRenderer> renderer;
        std::vector<engine::Ref<engine::Light>> lights;
        std::vector<engine::Sprite> sprites;

        static void Describe(engine::Schema<Flame>& schema);

        bool Active() const;
        void SetActive(bool active) const;
        /// The sprite's vertical scale, and every light's intensity and outer radius.
        void SetVisuals(float scale, float intensity, float radius) const;
        /// The sprite's vertical scale.
        float Intensity() const;
        /// The sprite's vertical scale and every light's intensity; the radius is left alone.
        void SetIntensity(float value) const;
    };

    /// The water surface, whose own material has "_WaveSpeed" and "_BoilRate", and its steam.
    struct Water {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Ref<engine::ParticleSystem> steam;
        foundation::MinMax waveSpeed{0.f, 1.f}; ///< Calm and boiling.
        foundation::MinMax boilRate{0.f, 1.f};  ///< Calm and boiling.

        static void Describe(engine::Schema<Water>& schema);
    };

    static constexpr const char* WAVE_SPEED_PROPERTY = "_WaveSpeed";
    static constexpr const char* BOIL_RATE_PROPERTY = "_BoilRate";

    static void Describe(engine::Schema<PotVisuals>& schema);

    float FlameStrength() const noexcept { return _flameStrength; }
    /// The pop at curve progress `v` (0 to 1): scaled about the body's bottom edge.
    void ApplyCompletionPop(float v);
    void ResetCompletionPopTarget();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartedCooking();
    void OnDishCooked();
    void OnIngredientAdded(const model::Resource& ingredient);
    bool PotIsCooking() const;
    engine::SceneObject* PopTarget() const;

    engine::Task<> FlameBreathingAnimation(engine::CancellationToken token);
    engine::Task<> FlameStrengthAnimation(engine::CancellationToken token);
    engine::Task<> FlameSpritesAnimation(engine::CancellationToken token);
    engine::Task<> WaterBoilAnimation(engine::CancellationToken token);
    engine::Task<> EmitSteamAnimation(engine::CancellationToken token);
    engine::Task<> CompletionPopAnimation(engine::CancellationToken token);

    engine::Ref<Cooker> _cooker;
    Flame _flame;
    Water _water;
    engine::Ref<engine::ParticleSystem> _splash;
    float _durationUp = 0.25f;  ///< Seconds.
    float _durationDown = 0.5f; ///< Seconds.
    float _spritesDelay = 0.4f; ///< Seconds each flame sprite shows while cooking.
    float _idleScale = 0.35f;
    float _cookingScale = 1.f;
    float _idleIntensity = 0.25f;
    float _cookingIntensity = 1.f;
    float _idleRadius = 18.f;
    float _cookingRadius = 43.8f;
    float _idleBreathAmount = 0.05f; ///< Relative amplitude.
    float _cookingBreathAmount = 0.1f;
    float _idleBreathSpeed = 1.2f; ///< Cycles per second.
    float _cookingBreathSpeed = 2.f;
    engine::Ease _easeUp = engine::Ease::OutBack;
    engine::Ease _easeDown = engine::Ease::OutCubic;
    engine::Ref<engine::SceneObject> _completionPopTarget;
    float _completionPopScale = 1.11f;
    float _completionPopDuration = 0.35f;
    float _completionBottomAnchorLocalY = -2.25f; ///< Local units; stays in place while the body scales.
    engine::Curve _completionPopCurve{
        {0.f, 0.f}, {0.023f, -1.77f}, {0.354f, 1.02f}, {0.918f, -0.107f}, {1.f, 0.f}};

    std::optional<foundation::ChildCancellationTokenSource> _cts;
    std::optional<foundation::ChildCancellationTokenSource> _breathingCts;
    std::optional<foundation::ChildCancellationTokenSource> _completionPopCts;
    engine::Vector3 _completionPopBasePosition{0.f};
    engine::Vector3 _completionPopBaseScale{1.f};
    float _flameStrength = 0.f;
};

} // namespace game::kitchen
