// SeasonerVisuals: what the seasoning station shows. Handed-in dishes wait in
// the input tower (or fly straight to the seasoning spot when the station is
// idle), one dish sits on the spot while it is seasoned, finished dishes stack
// in the output tower. The crank handle turns a fixed number of times per
// dish and winds down to rest, the top sways while a dish is on the spot, the
// seasoning particles run faster for short seasonings, and the spice flies in.
// Every timing follows from the dish's effective seasoning time T, and all of
// it runs on scaled game time.
//
// The station drives it through AddDish, StartSeasoning, FinishSeasoning and
// TryTakeOutputVisual and waits on its callbacks; a visual that does not exist
// completes a hand-over at once, so the station never waits for nothing. A
// cancelled flight or move (this component destroyed) runs its onCanceled and
// gives the visual back to the pool. Disabling drops the dish on the spot;
// enabling rebuilds both towers from the station's queues (after the flights
// into them have landed) and brings the head dish back to the spot.
//
//   components:
//     SeasonerVisuals:
//       _seasoner: ..
//       _inputTower: InputTower
//       _outputTower: OutputTower
//       _launchSpiceTo: Hopper
//       _seasoningSpot: Spot
//       _handle: Grinder/Handle
//       _top: Grinder/Top
//       _spiceFlyingAnimation: data/flights/seasoner_spice
//       _dishFlyingAnimation: data/flights/seasoner_dish
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <game/kitchen/seasoner/seasoner_handle.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>

namespace engine {
class FeedbackPlayer;
class ParticleSystem;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {
class Item;
class ItemFlyingAnimation;
class ItemTower;
} // namespace game::effects

namespace game::kitchen {

class Seasoner;

class SeasonerVisuals final : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<SeasonerVisuals>& schema);

    /// A dish visual flies in from `startPosition` (world); onArrived once it has landed.
    void AddDish(const model::Dish& dish, engine::Vector2 startPosition, effects::Item* visuals,
                 Callback onArrived, Callback onCanceled);
    /// Brings the station's first input dish onto the spot, then notifies the station.
    void StartSeasoning(const model::Dish& dish);
    /// Shows the finished dish's tier and carries it to the output tower.
    void FinishSeasoning(const model::Dish& dish, Callback onOutputArrived, Callback onCanceled);
    /// Hands out the oldest finished visual; the caller owns it.
    bool TryTakeOutputVisual(engine::Ref<effects::Item>& visuals);

    /// The dish on the spot or on its way there.
    effects::Item* DishBeingSeasoned() const noexcept;
    const SeasonerHandle& Handle() const noexcept { return _handleMotion; }
    float TopRotation() const noexcept { return _topRotation; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> AddDishAnimated(engine::Ref<effects::Item> visuals, Callback onArrived,
                                   Callback onCanceled, engine::CancellationToken token);
    engine::Task<> FlyDishToTarget(engine::Ref<effects::Item> visuals,
                                   engine::Ref<engine::SceneObject> target, engine::CancellationToken token);
    engine::Task<> AddSpiceAnimated(model::ItemUnion spice, engine::Vector2 startPosition,
                                    engine::CancellationToken token);
    engine::Task<> MoveDishToSeasoningSpot(engine::Ref<effects::Item> visuals, float seasoningTime,
                                           engine::CancellationToken token);
    engine::Task<> MoveDishToOutput(engine::Ref<effects::Item> visuals, float seasoningTime,
                                    Callback onOutputArrived, Callback onCanceled,
                                    engine::CancellationToken token);
    engine::Task<> MoveDish(engine::Ref<effects::Item> visuals, engine::Vector2 start, engine::Vector2 end,
                            float duration, engine::CancellationToken token);
    engine::Task<> StopSeasoningParticlesSmoothly(std::uint64_t stop, engine::CancellationToken token);

    float SeasoningTime(const model::Dish& dish) const;
    void RefreshTowers();
    /// Ends the flights into the towers as landings, so that their dishes are in the queues.
    void LandFlightsIntoTowers();
    void AddCurrentDish();
    void ReleaseCurrentDish();
    void TriggerFeedbacks();
    void RotateTop(float rate, float deltaTime);
    SeasonerHandleSettings HandleSettings() const noexcept {
        return {_handleRotationsPerDish, _handleStopGraceDuration, _handleStopSmoothDuration,
                _handleMinimumSpinRate};
    }

    // Particles (seasoner_visuals_particles.cpp).
    void CacheSeasoningParticleSystems();
    void PlaySeasoningParticles(float seasoningTime);
    void ApplySeasoningParticleSimulationSpeed(float seasoningTime);
    float GetParticleSpeedT(float seasoningTime) const;
    void ScheduleSeasoningParticlesStop();
    void CancelScheduledParticleStop();
    void StopSeasoningParticles();
    void RestoreSeasoningParticleSimulationSpeeds();

    engine::Ref<Seasoner> _seasoner;
    engine::Ref<effects::ItemTower> _inputTower;
    engine::Ref<effects::ItemTower> _outputTower;
    engine::Ref<engine::ParticleSystem> _seasoningParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _seasoningParticleSystems;
    engine::Ref<engine::FeedbackPlayer> _onCookFeedback;
    engine::Ref<engine::SceneObject> _launchSpiceTo;
    engine::Ref<engine::SceneObject> _seasoningSpot;
    engine::Ref<engine::SceneObject> _handle;
    engine::Ref<engine::SceneObject> _top;
    engine::Ref<const effects::ItemFlyingAnimation> _spiceFlyingAnimation;
    engine::Ref<const effects::ItemFlyingAnimation> _dishFlyingAnimation;
    engine::Ease _movementEase = engine::Ease::OutSine;
    float _handleRotationsPerDish = 3.f;
    float _relativeTimeSpentMoving = 0.1f;
    float _relativeStayDelay = 0.1f;
    float _topSwayAngle = 4.f; ///< Degrees.
    float _topSwaySpeed = 2.f; ///< Cycles per second at seasoning rate 1.
    float _topSwaySmoothTime = 0.08f;
    float _topReturnSmoothTime = 0.16f;
    float _minParticleSpeedSeasoningTime = 0.5f;
    float _maxParticleSpeedSeasoningTime = 3.f;
    float _maxParticleSimulationSpeed = 5.f;
    float _particleStopGraceDuration = 0.15f;
    float _particleSimulationSpeedRestoreDelay = 0.35f;
    float _handleStopGraceDuration = 0.15f;
    float _handleStopSmoothDuration = 0.2f;
    float _handleMinimumSpinRate = 0.5f; ///< Turns per second.

    engine::Ref<effects::Item> _dishBeingSeasoned;
    SeasonerHandle _handleMotion;
    float _topRotation = 0.f; ///< Degrees.
    float _topRotationVelocity = 0.f;
    float _topSwayTime = 0.f; ///< Cycles.
    std::vector<engine::Ref<engine::ParticleSystem>> _cachedSeasoningParticleSystems;
    std::vector<float> _baseSeasoningParticleSimulationSpeeds;
    bool _particlesCached = false;
    std::optional<engine::CancellationTokenSource> _particleStopCts;
    std::uint64_t _particleStops = 0; ///< Numbers the scheduled stops, so a routine knows its own.
    engine::TweenHandle _spotMotion;  ///< The move of the dish onto the spot.
};

} // namespace game::kitchen
