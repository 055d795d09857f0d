/*
 * Shows a dish's way through the station: from the cook to the input tower or straight to the
 * seasoning spot, then on to the output tower. Callers start each stage, and callbacks and
 * `NotifySeasoningSpotReached` report back. `_dishBeingSeasoned` marks the sprite that owns the
 * spot, on it or still on its way; coroutines compare it with their own sprite after a wait to
 * learn whether they still own the spot. Hiding clears the spot, and showing rebuilds both towers
 * from the station's queues.
 */
#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/items/item.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/towers/item_tower_extensions.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>
#include <game/model/stats/stats_extensions.h>

namespace game::kitchen {

namespace {

// Callbacks are optional, and an empty one is skipped.
void Run(const SeasonerVisuals::Callback& callback) {
    if (callback) callback();
}

// A reference whose item is already gone is ignored, so the unwind guards below can call this
// without a test.
void ReleaseVisual(const engine::Ref<effects::Item>& visuals) {
    if (effects::Item* item = visuals.TryGet()) item->Release();
}

engine::Vector2 WorldXY(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    return {position.x, position.y};
}

} // namespace

// Several required references, such as `_seasoningSpot` and `_dishFlyingAnimation`, are used below
// without a null test, so `Required` cannot be dropped from them alone. The two `_relative` values
// are shares of the seasoning time, hence their range of 0 to 1.
void SeasonerVisuals::Describe(engine::Schema<SeasonerVisuals>& schema) {
    schema.Field("_seasoner", &SeasonerVisuals::_seasoner).Required();
    schema.Field("_inputTower", &SeasonerVisuals::_inputTower).Required();
    schema.Field("_outputTower", &SeasonerVisuals::_outputTower).Required();
    schema.Field("_seasoningParticles", &SeasonerVisuals::_seasoningParticles);
    schema.Field("_seasoningParticleSystems", &SeasonerVisuals::_seasoningParticleSystems);
    schema.Field("_onCookFeedback", &SeasonerVisuals::_onCookFeedback);
    schema.Field("_launchSpiceTo", &SeasonerVisuals::_launchSpiceTo).Required();
    schema.Field("_seasoningSpot", &SeasonerVisuals::_seasoningSpot).Required();
    schema.Field("_handle", &SeasonerVisuals::_handle);
    schema.Field("_top", &SeasonerVisuals::_top);
    schema.Field("_spiceFlyingAnimation", &SeasonerVisuals::_spiceFlyingAnimation).Required();
    schema.Field("_dishFlyingAnimation", &SeasonerVisuals::_dishFlyingAnimation).Required();
    schema.Field("_movementEase", &SeasonerVisuals::_movementEase);
    schema.Field("_handleRotationsPerDish", &SeasonerVisuals::_handleRotationsPerDish).AtLeast(0.f);
    schema.Field("_relativeTimeSpentMoving", &SeasonerVisuals::_relativeTimeSpentMoving)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Field("_relativeStayDelay", &SeasonerVisuals::_relativeStayDelay).AtLeast(0.f).AtMost(1.f);
    schema.Field("_topSwayAngle", &SeasonerVisuals::_topSwayAngle);
    schema.Field("_topSwaySpeed", &SeasonerVisuals::_topSwaySpeed);
    schema.Field("_topSwaySmoothTime", &SeasonerVisuals::_topSwaySmoothTime).AtLeast(0.f);
    schema.Field("_topReturnSmoothTime", &SeasonerVisuals::_topReturnSmoothTime).AtLeast(0.f);
    schema.Field("_minParticleSpeedSeasoningTime", &SeasonerVisuals::_minParticleSpeedSeasoningTime)
        .AtLeast(0.f);
    schema.Field("_maxParticleSpeedSeasoningTime", &SeasonerVisuals::_maxParticleSpeedSeasoningTime)
        .AtLeast(0.f);
    schema.Field("_maxParticleSimulationSpeed", &SeasonerVisuals::_maxParticleSimulationSpeed).AtLeast(0.f);
    schema.Field("_particleStopGraceDuration", &SeasonerVisuals::_particleStopGraceDuration).AtLeast(0.f);
    schema
        .Field("_particleSimulationSpeedRestoreDelay", &SeasonerVisuals::_particleSimulationSpeedRestoreDelay)
        .AtLeast(0.f);
    schema.Field("_handleStopGraceDuration", &SeasonerVisuals::_handleStopGraceDuration).AtLeast(0.f);
    schema.Field("_handleStopSmoothDuration", &SeasonerVisuals::_handleStopSmoothDuration).AtLeast(0.f);
    schema.Field("_handleMinimumSpinRate", &SeasonerVisuals::_handleMinimumSpinRate).AtLeast(0.f);
}

effects::Item* SeasonerVisuals::DishBeingSeasoned() const noexcept {
    return _dishBeingSeasoned.TryGet();
}

// Reads the stats at the time of the call, so the same dish can get another time at its finish
// than at its start. A dish without a recipe gets the minimum, which keeps the durations derived
// from it defined.
float SeasonerVisuals::SeasoningTime(const model::Dish& dish) const {
    const model::Recipe* recipe = dish.GetRecipe();
    return recipe ? model::StatsExtensions::GetEffectiveSeasoningTime(*recipe, combat::CurrentStats().cooking)
                  : model::StatsExtensions::MINIMUM_SEASONING_TIME;
}

// ---- Hand-in -------------------------------------------------------------------------------

void SeasonerVisuals::AddDish(const model::Dish& dish, engine::Vector2 startPosition, effects::Item* visuals,
                              Callback onArrived, Callback onCanceled) {
    AddDishAnimated(engine::Ref<effects::Item>(visuals), std::move(onArrived), std::move(onCanceled),
                    DestructionToken())
        .Forget();
    // The spice sprite is only for show: it flies as a task of its own, and neither callback waits
    // for it.
    const Seasoner* station = _seasoner.TryGet();
    const model::Recipe* recipe = dish.GetRecipe();
    if (station && station->ShouldAnimateSpiceDeposit() && recipe && recipe->Spice())
        AddSpiceAnimated(model::ItemUnion(recipe->Spice()), startPosition, DestructionToken()).Forget();
}

// Reports one outcome: `onArrived` after the flight, or at once when there is no sprite to fly,
// and `onCanceled` when the coroutine is unwound before arrival.
engine::Task<> SeasonerVisuals::AddDishAnimated(engine::Ref<effects::Item> visuals, Callback onArrived,
                                                Callback onCanceled, engine::CancellationToken token) {
    if (!visuals) {
        Run(onArrived);
        co_return;
    }
    bool arrived = false;
    // Its destructor also runs when a canceled wait unwinds the coroutine, which code after the
    // wait would miss. The references are sound because parameters and earlier locals outlive it
    // in the coroutine frame.
    struct OnUnwind {
        SeasonerVisuals& self;
        const engine::Ref<effects::Item>& visuals;
        const Callback& onCanceled;
        const bool& arrived;
        ~OnUnwind() {
            if (arrived) return;
            Run(onCanceled);
            // The spot may have been cleared and given to another dish during the flight, so it is
            // reset only while it still holds this one.
            if (self._dishBeingSeasoned == visuals) self._dishBeingSeasoned.Reset();
            ReleaseVisual(visuals);
        }
    } onUnwind{*this, visuals, onCanceled, arrived};

    // Both must be empty, or a new dish would overtake those waiting. The spot is claimed before
    // the flight starts: with two quick hand-ins, the second finds it taken and flies to the
    // tower.
    if (!_dishBeingSeasoned && _inputTower->Count() == 0) {
        // The station is idle: straight onto the spot.
        _dishBeingSeasoned = visuals;
        co_await FlyDishToTarget(visuals, _seasoningSpot, token);
    } else {
        co_await effects::ItemTowerAddAnimation::AddAnimatedUntilArrival(_inputTower, visuals,
                                                                         _dishFlyingAnimation, token);
    }
    // Set before the callback, so that leaving the coroutine from here on cannot report a
    // cancellation as well.
    arrived = true;
    Run(onArrived);
}

engine::Task<> SeasonerVisuals::FlyDishToTarget(engine::Ref<effects::Item> visuals,
                                                engine::Ref<engine::SceneObject> target,
                                                engine::CancellationToken token) {
    effects::Item& item = visuals.Get();
    engine::SceneObject& spot = target.Get();
    // Read first, because the calls below move the item to its landing place and the world
    // position it came from would be lost.
    const engine::Vector3 from = item.Transform().Position();
    item.SetEnabled(false);
    engine::Transform* parent = spot.Transform().Parent();
    item.Object().SetParent(parent ? &parent->Object() : nullptr, true);
    item.Transform().SetLocalPositionAndRotation(spot.Transform().LocalPosition(),
                                                 engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    // The animation starts in the parent's space, so the old world position is converted. With an
    // unrotated, unscaled parent at (3, 1), a dish coming from (5, 2) starts at (2, 1).
    const engine::Vector3 start = parent ? parent->InverseTransformPoint(from) : from;
    co_await effects::DishFlyingAnimationExtensions::Animate(_dishFlyingAnimation->Animation(), item,
                                                             {start.x, start.y})
        .Await(token);
    // The item may have been released during the wait, so it is looked up again before it is
    // switched back on.
    if (effects::Item* landed = visuals.TryGet()) landed->SetEnabled(true);
}

engine::Task<> SeasonerVisuals::AddSpiceAnimated(model::ItemUnion spice, engine::Vector2 startPosition,
                                                 engine::CancellationToken token) {
    effects::ItemsVisualsPool* pool = effects::ItemsVisualsPool::Instance();
    engine::SceneObject* landing = _launchSpiceTo.TryGet();
    // Without a pool, a landing place or a spice, the flight is skipped; it carries no state that
    // others wait for.
    if (!pool || !landing || !spice) co_return;
    effects::Item& item = effects::DishesVisualsPoolExtensions::Get(*pool);
    const engine::Ref<effects::Item> visual(item);
    // Returns the sprite on every way out, the normal landing included, because no tower takes it
    // over.
    struct ReleaseOnExit {
        const engine::Ref<effects::Item>& visual;
        ~ReleaseOnExit() { ReleaseVisual(visual); }
    } release{visual};
    // The sprite borrows the input tower's sorting so that it is drawn in the same layer; without
    // a tower the defaults serve.
    const effects::ItemTower* tower = _inputTower.TryGet();
    effects::ItemExtensions::Init(item, spice, tower ? tower->SortingLayer() : engine::SortingLayer(),
                                  tower ? tower->SortingIndex() : 0);
    item.Transform().SetPosition(landing->Transform().Position());
    const engine::Transform* parent = item.Transform().Parent();
    const engine::Vector3 start{startPosition.x, startPosition.y, 0.f};
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(start) : start;
    co_await effects::DishFlyingAnimationExtensions::Animate(_spiceFlyingAnimation->Animation(), item,
                                                             {local.x, local.y})
        .Await(token);
}

// ---- Seasoning -----------------------------------------------------------------------------

void SeasonerVisuals::StartSeasoning(const model::Dish& dish) {
    // There are three cases: the visuals are hidden, the dish is already on the spot, or it must
    // come from the input tower. Where no sprite has to travel, the station is notified at once;
    // otherwise `MoveDishToSeasoningSpot` does it on arrival.
    const float seasoningTime = SeasoningTime(dish);
    if (!IsActiveAndEnabled()) {
        // Hidden (the kitchen during a run): nothing is brought to the spot, and the towers are
        // rebuilt from the station's queues when they show again.
        if (Seasoner* station = _seasoner.TryGet()) station->NotifySeasoningSpotReached();
        return;
    }
    if (_dishBeingSeasoned) {
        // It flew straight onto the spot.
        PlaySeasoningParticles(seasoningTime);
        _handleMotion.BeginRotation(seasoningTime, HandleSettings());
        if (Seasoner* station = _seasoner.TryGet()) station->NotifySeasoningSpotReached();
        return;
    }
    engine::Ref<effects::Item> bottom;
    // Index 0 is the bottom of the tower and stands for the front of the station's input queue.
    // The last test covers an entry whose sprite no longer exists.
    if (effects::ItemTower* tower = _inputTower.TryGet(); tower && tower->Remove(0, bottom) && bottom) {
        MoveDishToSeasoningSpot(bottom, seasoningTime, DestructionToken()).Forget();
        return;
    }
    // There is no sprite to bring, yet the station must still hear that the spot was reached, or
    // it would wait for a move that never starts.
    if (Seasoner* station = _seasoner.TryGet()) station->NotifySeasoningSpotReached();
}

engine::Task<> SeasonerVisuals::MoveDishToSeasoningSpot(engine::Ref<effects::Item> visuals,
                                                        float seasoningTime,
                                                        engine::CancellationToken token) {
    // Claimed before the move, so that a dish handed in meanwhile goes to the tower instead of
    // flying to the same spot.
    _dishBeingSeasoned = visuals;
    bool reached = false;
    struct OnUnwind {
        SeasonerVisuals& self;
        const engine::Ref<effects::Item>& visuals;
        const bool& reached;
        // If the move is unwound early, the handle is stopped and the sprite released, and the
        // spot is freed only if this dish still holds it.
        ~OnUnwind() {
            if (reached) return;
            self._handleMotion.StopRotation();
            if (self._dishBeingSeasoned == visuals) self._dishBeingSeasoned.Reset();
            ReleaseVisual(visuals);
        }
    } onUnwind{*this, visuals, reached};

    const engine::Vector2 from = WorldXY(visuals->Transform());
    const engine::Vector2 to = WorldXY(_seasoningSpot->Transform());
    // The move takes a share of the seasoning time: with 2 s and a share of 0.25 it lasts 0.5 s.
    // Particles and handle start only after it, with the full seasoning time.
    co_await MoveDish(visuals, from, to, seasoningTime * _relativeTimeSpentMoving, token);
    reached = true;
    // Released meanwhile (the station hidden): the station still must not wait for it.
    if (_dishBeingSeasoned == visuals) {
        PlaySeasoningParticles(seasoningTime);
        _handleMotion.BeginRotation(seasoningTime, HandleSettings());
    }
    if (Seasoner* station = _seasoner.TryGet()) station->NotifySeasoningSpotReached();
}

engine::Task<> SeasonerVisuals::MoveDish(engine::Ref<effects::Item> visuals, engine::Vector2 start,
                                         engine::Vector2 end, float duration,
                                         engine::CancellationToken token) {
    // Kept in a member so that `ReleaseCurrentDish` can cancel it. The move to the output tower is
    // not kept there, so hiding the station does not cancel that one.
    _spotMotion = engine::Tween(start, end, duration)
                      .Ease(_movementEase)
                      .Bind(visuals, [](effects::Item& item, const engine::Vector2& position) {
                          // Only x and y are animated; z is read back each step so that the sprite
                          // keeps its depth.
                          const float z = item.Transform().Position().z;
                          item.Transform().SetPosition({position.x, position.y, z});
                      });
    co_await _spotMotion.Await(token);
}

void SeasonerVisuals::FinishSeasoning(const model::Dish& dish, Callback onOutputArrived,
                                      Callback onCanceled) {
    effects::Item* visual = _dishBeingSeasoned.TryGet();
    if (!visual) {
        // Nothing on the spot (seasoned while hidden): the output tower still gets the dish's
        // sprite, so that whoever takes it meanwhile takes its own.
        if (effects::ItemTower* tower = _outputTower.TryGet(); tower && effects::ItemsVisualsPool::Instance())
            effects::ItemTowerExtensions::Add(*tower, model::ItemUnion(dish), -1);
        Run(onOutputArrived);
        return;
    }
    // The tier comes from the finished dish and is set before the flash and the move, so the
    // sprite already shows the result on its way out.
    visual->SetTier(dish.tier);
    visual->PlaySeasoningCompleteFlash();
    _handleMotion.ScheduleStop(HandleSettings());
    // The sprite is copied out and the spot cleared before the move begins, so the next dish can
    // claim the spot while this one is still leaving.
    const engine::Ref<effects::Item> finished = _dishBeingSeasoned;
    _dishBeingSeasoned.Reset();
    ScheduleSeasoningParticlesStop();
    RisingInteractionSoundManager::Play(SoundType::CookFinished);
    TriggerFeedbacks();
    MoveDishToOutput(finished, SeasoningTime(dish), std::move(onOutputArrived), std::move(onCanceled),
                     DestructionToken())
        .Forget();
}

engine::Task<> SeasonerVisuals::MoveDishToOutput(engine::Ref<effects::Item> visuals, float seasoningTime,
                                                 Callback onOutputArrived, Callback onCanceled,
                                                 engine::CancellationToken token) {
    bool arrived = false;
    // Until arrival this coroutine answers for the sprite. The guard leaves the spot alone,
    // because `FinishSeasoning` has already cleared it.
    struct OnUnwind {
        const engine::Ref<effects::Item>& visuals;
        const Callback& onCanceled;
        const bool& arrived;
        ~OnUnwind() {
            if (arrived) return;
            Run(onCanceled);
            ReleaseVisual(visuals);
        }
    } onUnwind{visuals, onCanceled, arrived};

    // A share of 0 skips the wait entirely. With 2 s of seasoning, a stay share of 0.1 and a
    // moving share of 0.25, the dish rests 0.2 s and then travels 0.5 s.
    if (_relativeStayDelay > 0.f) co_await engine::Delay(seasoningTime * _relativeStayDelay, token);
    const engine::Vector2 to = WorldXY(_outputTower->Parent().Transform());
    co_await engine::Tween(WorldXY(visuals->Transform()), to, seasoningTime * _relativeTimeSpentMoving)
        .Ease(_movementEase)
        .Bind(visuals,
              [](effects::Item& item, const engine::Vector2& position) {
                  const float z = item.Transform().Position().z;
                  item.Transform().SetPosition({position.x, position.y, z});
              })
        .Await(token);
    // A visual gone with its object still delivers its dish, only without a sprite.
    if (effects::Item* item = visuals.TryGet()) _outputTower->Add(*item, -1);
    // Set only once the tower has the sprite; from here the guard must not release it, since the
    // tower shows it.
    arrived = true;
    Run(onOutputArrived);
}

bool SeasonerVisuals::TryTakeOutputVisual(engine::Ref<effects::Item>& visuals) {
    // Cleared first, so that a failed call leaves the caller with an empty reference and not an
    // earlier sprite.
    visuals = {};
    effects::ItemTower* tower = _outputTower.TryGet();
    return tower && tower->Remove(0, visuals);
}

void SeasonerVisuals::TriggerFeedbacks() {
    engine::FeedbackPlayer* feedback = _onCookFeedback.TryGet();
    if (!feedback) return;
    // A run still playing is stopped and its values put back first; otherwise the new run would
    // start from half-changed ones.
    if (feedback->IsPlaying()) {
        feedback->Stop();
        feedback->RestoreInitialValues();
    }
    feedback->Play();
}

// ---- Life ----------------------------------------------------------------------------------

void SeasonerVisuals::OnCreate() {
    CacheSeasoningParticleSystems();
}

void SeasonerVisuals::OnEnable() {
    // The dish shown on the spot while hidden would stay beside its copy in the rebuilt tower.
    ReleaseCurrentDish();
    // The order matters: flights are landed before the towers are matched to the queues, and the
    // current dish comes last because `StartSeasoning` takes its sprite from the bottom of the
    // rebuilt input tower.
    LandFlightsIntoTowers();
    RefreshTowers();
    AddCurrentDish();
}

// The scheduled stop is canceled because the particles are stopped right here. The towers are left
// as they are, since `OnEnable` rebuilds them.
void SeasonerVisuals::OnDisable() {
    ReleaseCurrentDish();
    CancelScheduledParticleStop();
    StopSeasoningParticles();
}

// The coroutines need no cancel here, as they were given the destruction token.
void SeasonerVisuals::OnDestroy() {
    CancelScheduledParticleStop();
}

void SeasonerVisuals::LandFlightsIntoTowers() {
    effects::ItemTower* tower = _inputTower.TryGet();
    if (!tower) return;
    // A visual in flight has its Item switched off; releasing it ends its flight as a landing.
    std::vector<engine::Ref<effects::Item>> flying;
    // Collected first and released afterwards, because a release may change the tower's entries
    // while the span is being walked.
    for (const effects::ItemTower::Entry& entry : tower->AsSpan())
        if (const effects::Item* item = entry.item.TryGet(); item && !item->Enabled())
            flying.push_back(entry.item);
    for (const engine::Ref<effects::Item>& visual : flying)
        ReleaseVisual(visual);
}

// The station's queues decide: the towers are made to match them, never the other way round.
// Without a station they keep what they show.
void SeasonerVisuals::RefreshTowers() {
    Seasoner* station = _seasoner.TryGet();
    if (!station) return;
    if (effects::ItemTower* tower = _inputTower.TryGet())
        effects::ItemTowerExtensions::MatchInventory(*tower, station->Input());
    if (effects::ItemTower* tower = _outputTower.TryGet())
        effects::ItemTowerExtensions::MatchInventory(*tower, station->Output());
}

void SeasonerVisuals::AddCurrentDish() {
    Seasoner* station = _seasoner.TryGet();
    // The empty test has to come before `front()`, which is undefined on an empty queue. A spot
    // already taken is left alone, so a dish is not started twice.
    if (_dishBeingSeasoned || !station || station->Input().empty()) return;
    StartSeasoning(station->Input().front());
}

void SeasonerVisuals::ReleaseCurrentDish() {
    _handleMotion.StopRotation();
    // The spot is cleared before the motion is canceled. When `MoveDishToSeasoningSpot` resumes,
    // it finds that its sprite no longer holds the spot and starts neither particles nor handle,
    // but still notifies the station.
    const engine::Ref<effects::Item> current = _dishBeingSeasoned;
    _dishBeingSeasoned.Reset();
    _spotMotion.Cancel();
    ReleaseVisual(current);
}

} // namespace game::kitchen
