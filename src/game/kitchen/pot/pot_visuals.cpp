/*
 * Turns three events of the cooker into motion of the flame, water, steam, splash and pot body.
 * The started event launches four coroutines that share one token, and three of them poll the
 * cooker to learn when to wind down, since no stop event is subscribed. The flame's strength is
 * only a number that one coroutine tweens; the breathing loop reads it every frame and does the
 * writing to sprite height and lights. Cooking, breathing and the completion pop each have their
 * own cancellation source, so restarting one leaves the others running, and disabling ends all
 * three.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/render/light.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/shader_ids.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/pot_visuals.h>

namespace game::kitchen {

namespace {

// The static is filled on the first call, so the name is looked up once and not before it is
// needed.
int WaveSpeedId() {
    static const int id = engine::ShaderIds::Property(PotVisuals::WAVE_SPEED_PROPERTY);
    return id;
}
int BoilRateId() {
    static const int id = engine::ShaderIds::Property(PotVisuals::BOIL_RATE_PROPERTY);
    return id;
}

// Does not clamp t, so callers must keep it within 0 to 1 to stay between a and b. With the
// default radii, 18 to 43.8 at t 0.5 gives 30.9.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Awaits the tween; true when the token ended it.
engine::Task<bool> Cancelled(engine::TweenHandle tween, engine::CancellationToken token) {
    try {
        co_await tween.Await(token);
    } catch (const engine::OperationCanceledError&) {
        // Only cancellation becomes a return value; another exception from the tween still reaches
        // the awaiting coroutine.
        co_return true;
    }
    co_return false;
}

void SetBoilRate(engine::SpriteRenderer& renderer, const float& value) {
    renderer.MaterialInstance().SetFloat(BoilRateId(), value);
}

} // namespace

// ---- Flame and water ------------------------------------------------------------------------

void PotVisuals::Flame::Describe(engine::Schema<Flame>& schema) {
    schema.Field("parent", &Flame::parent);
    schema.Field("renderer", &Flame::renderer).Required();
    schema.Field("lights", &Flame::lights);
    schema.Field("sprites", &Flame::sprites);
}

// A missing parent counts as inactive.
bool PotVisuals::Flame::Active() const {
    const engine::SceneObject* object = parent.TryGet();
    return object && object->ActiveSelf();
}

void PotVisuals::Flame::SetActive(bool active) const {
    if (engine::SceneObject* object = parent.TryGet()) object->SetActive(active);
}

void PotVisuals::Flame::SetVisuals(float scale, float intensity, float radius) const {
    if (engine::SpriteRenderer* sprite = renderer.TryGet()) {
        engine::Vector3 local = sprite->Transform().LocalScale();
        // Only y is replaced, because the sign of x holds the mirroring that FlameSpritesAnimation
        // picks and must survive the per-frame writes.
        local.y = scale;
        sprite->Transform().SetLocalScale(local);
    }
    for (const engine::Ref<engine::Light>& light : lights) {
        if (engine::Light* lamp = light.TryGet()) {
            lamp->SetIntensity(intensity);
            lamp->SetRadius(radius);
        }
    }
}

// Reads the height back from the sprite, not from a light: after SetVisuals(0.35, 0.25, 18) this
// gives 0.35. Without a renderer it gives 0.
float PotVisuals::Flame::Intensity() const {
    const engine::SpriteRenderer* sprite = renderer.TryGet();
    return sprite ? sprite->Transform().LocalScale().y : 0.f;
}

void PotVisuals::Flame::SetIntensity(float value) const {
    if (engine::SpriteRenderer* sprite = renderer.TryGet()) {
        engine::Vector3 local = sprite->Transform().LocalScale();
        local.y = value;
        sprite->Transform().SetLocalScale(local);
    }
    for (const engine::Ref<engine::Light>& light : lights) {
        if (engine::Light* lamp = light.TryGet()) lamp->SetIntensity(value);
    }
}

void PotVisuals::Water::Describe(engine::Schema<Water>& schema) {
    schema.Field("renderer", &Water::renderer).Required();
    schema.Field("steam", &Water::steam);
    schema.Field("waveSpeed", &Water::waveSpeed);
    schema.Field("boilRate", &Water::boilRate);
}

void PotVisuals::Describe(engine::Schema<PotVisuals>& schema) {
    schema.Field("_cooker", &PotVisuals::_cooker).Required();
    schema.Field("_flame", &PotVisuals::_flame);
    schema.Field("_water", &PotVisuals::_water);
    schema.Field("_splash", &PotVisuals::_splash);
    schema.Field("_durationUp", &PotVisuals::_durationUp).AtLeast(0.f);
    schema.Field("_durationDown", &PotVisuals::_durationDown).AtLeast(0.f);
    schema.Field("_spritesDelay", &PotVisuals::_spritesDelay).AtLeast(0.f);
    schema.Field("_idleScale", &PotVisuals::_idleScale);
    schema.Field("_cookingScale", &PotVisuals::_cookingScale);
    schema.Field("_idleIntensity", &PotVisuals::_idleIntensity);
    schema.Field("_cookingIntensity", &PotVisuals::_cookingIntensity);
    schema.Field("_idleRadius", &PotVisuals::_idleRadius);
    schema.Field("_cookingRadius", &PotVisuals::_cookingRadius);
    schema.Field("_idleBreathAmount", &PotVisuals::_idleBreathAmount);
    schema.Field("_cookingBreathAmount", &PotVisuals::_cookingBreathAmount);
    schema.Field("_idleBreathSpeed", &PotVisuals::_idleBreathSpeed);
    schema.Field("_cookingBreathSpeed", &PotVisuals::_cookingBreathSpeed);
    schema.Field("_easeUp", &PotVisuals::_easeUp);
    schema.Field("_easeDown", &PotVisuals::_easeDown);
    schema.Field("_completionPopTarget", &PotVisuals::_completionPopTarget);
    schema.Field("_completionPopScale", &PotVisuals::_completionPopScale);
    schema.Field("_completionPopDuration", &PotVisuals::_completionPopDuration).AtLeast(0.f);
    schema.Field("_completionBottomAnchorLocalY", &PotVisuals::_completionBottomAnchorLocalY);
    schema.Field("_completionPopCurve", &PotVisuals::_completionPopCurve);
}

// ---- Life -----------------------------------------------------------------------------------

void PotVisuals::OnEnable() {
    if (Cooker* cooker = _cooker.TryGet()) {
        cooker->StartedCooking.Add(this, &PotVisuals::OnStartedCooking);
        cooker->DishCooked.Add(this, &PotVisuals::OnDishCooked);
        cooker->IngredientAdded.Add(this, &PotVisuals::OnIngredientAdded);
    }
    // With no target set in content, the pop scales the object that carries this component.
    if (!_completionPopTarget) _completionPopTarget = engine::Ref<engine::SceneObject>(&Object());
    const engine::Transform& target = _completionPopTarget.Get().Transform();
    // The rest pose is taken anew at each enable, so the target must not be mid-pop here; the
    // reset in OnDisable sees to that.
    _completionPopBasePosition = target.LocalPosition();
    _completionPopBaseScale = target.LocalScale();
    _flame.SetActive(true);
    // The loop is detached, and its token is what ends it.
    FlameBreathingAnimation(foundation::GetCancellationTokenSource(*this, _breathingCts)).Forget();
}

void PotVisuals::OnDisable() {
    // Each source is cancelled before it is disposed, so its coroutines get the signal. Resetting
    // the optional leaves it empty for the next enable, and one that was never filled skips the
    // dispose.
    for (auto* source : {&_cts, &_breathingCts, &_completionPopCts}) {
        foundation::TryCancel(*source);
        if (*source) (*source)->Dispose();
        source->reset();
    }
    // Comes after the cancelling, because a cancelled pop leaves the body at whatever scale it had
    // reached.
    ResetCompletionPopTarget();
    if (Cooker* cooker = _cooker.TryGet()) {
        cooker->StartedCooking.Remove(this, &PotVisuals::OnStartedCooking);
        cooker->DishCooked.Remove(this, &PotVisuals::OnDishCooked);
        cooker->IngredientAdded.Remove(this, &PotVisuals::OnIngredientAdded);
    }
}

// A missing cooker counts as not cooking, so the waits below end and the effects wind down instead
// of hanging.
bool PotVisuals::PotIsCooking() const {
    const Cooker* cooker = _cooker.TryGet();
    return cooker && cooker->IsCooking();
}

engine::SceneObject* PotVisuals::PopTarget() const {
    return _completionPopTarget.TryGet();
}

// ---- Breathing ------------------------------------------------------------------------------

engine::Task<> PotVisuals::FlameBreathingAnimation(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const float t = std::clamp(_flameStrength, 0.f, 1.f);
        const float speed = Lerp(_idleBreathSpeed, _cookingBreathSpeed, t);
        // Speed is in cycles per second, hence the factor 2 pi. At strength 0 the defaults give an
        // amplitude of 0.05, so the factor runs from 0.95 to 1.05 and the flame's height from
        // 0.3325 to 0.3675; at strength 1 the height runs from 0.9 to 1.1.
        const float breath = std::sin(speed * engine::Time::GameTime() * 2.f * std::numbers::pi_v<float>);
        const float factor = 1.f + Lerp(_idleBreathAmount, _cookingBreathAmount, t) * breath;
        // One factor scales height, intensity and radius, so light and sprite swell together.
        _flame.SetVisuals(Lerp(_idleScale, _cookingScale, t) * factor,
                          Lerp(_idleIntensity, _cookingIntensity, t) * factor,
                          Lerp(_idleRadius, _cookingRadius, t) * factor);
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    }
}

// ---- Cooking --------------------------------------------------------------------------------

void PotVisuals::OnStartedCooking() {
    // Ends the coroutines of the previous run first. If cooking restarts while the flame is still
    // falling, two tweens would otherwise write the strength at once.
    foundation::TryCancel(_cts);
    const engine::CancellationToken token = foundation::GetCancellationTokenSource(*this, _cts);
    FlameStrengthAnimation(token).Forget();
    FlameSpritesAnimation(token).Forget();
    WaterBoilAnimation(token).Forget();
    EmitSteamAnimation(token).Forget();
}

engine::Task<> PotVisuals::FlameStrengthAnimation(engine::CancellationToken token) {
    // Both tweens start from the strength as it stands. A restart at strength 0.4 during the fall
    // rises from 0.4 to 1 without a jump.
    const engine::Ref<PotVisuals> self(this);
    // An overshooting ease may carry the strength above 1 for a moment; the breathing clamps it.
    if (co_await Cancelled(engine::Tween(_flameStrength, 1.f, _durationUp)
                               .Ease(_easeUp)
                               .Bind(self, &PotVisuals::_flameStrength),
                           token))
        co_return;
    // If the pot stopped during the rise, this wait has nothing to hold it and the fall follows.
    if (co_await engine::WaitWhile([this] { return PotIsCooking(); }, token).SuppressCancellationThrow())
        co_return;
    // The result is dropped because nothing comes after the fall, whether it finished or was
    // cancelled.
    co_await Cancelled(engine::Tween(_flameStrength, 0.f, _durationDown)
                           .Ease(_easeDown)
                           .Bind(self, &PotVisuals::_flameStrength),
                       token);
}

engine::Task<> PotVisuals::FlameSpritesAnimation(engine::CancellationToken token) {
    std::size_t index = 0;
    // The size test keeps an empty flip-book from being indexed. When cooking stops the loop just
    // ends, and the flame keeps its last sprite and mirroring.
    while (PotIsCooking() && !token.IsCancellationRequested() && !_flame.sprites.empty()) {
        // An empty entry of the flip-book is skipped: the flame keeps the sprite it shows.
        engine::SpriteRenderer* renderer = _flame.renderer.TryGet();
        if (renderer && _flame.sprites[index]) {
            renderer->SetSprite(_flame.sprites[index]);
            engine::Vector3 local = renderer->Transform().LocalScale();
            // Mirrors the sprite at random so that a short flip-book looks less regular. This sets
            // x to exactly 1 or -1, replacing any other width, while y stays with the breathing
            // loop.
            local.x = engine::Random::Value() < 0.5f ? -1.f : 1.f;
            renderer->Transform().SetLocalScale(local);
        }
        if (co_await engine::Delay(_spritesDelay, token).SuppressCancellationThrow()) co_return;
        // Wraps round to the start: two sprites give 0, 1, 0, 1.
        index = (index + 1) % _flame.sprites.size();
    }
}

engine::Task<> PotVisuals::WaterBoilAnimation(engine::CancellationToken token) {
    const engine::Ref<engine::SpriteRenderer> water = _water.renderer;
    if (!water) co_return;
    // The waves switch to boiling speed at once; only the boil rate is eased.
    water.Get().MaterialInstance().SetFloat(WaveSpeedId(), _water.waveSpeed.max);
    if (co_await Cancelled(engine::Tween(_water.boilRate.min, _water.boilRate.max, _durationUp)
                               .Ease(_easeUp)
                               .Bind(water, &SetBoilRate),
                           token))
        co_return;
    if (co_await engine::WaitWhile([this] { return PotIsCooking(); }, token).SuppressCancellationThrow())
        co_return;
    // The renderer may have been destroyed during the awaits above, so it is tested again before
    // Get.
    if (!water) co_return;
    // The fall starts from the value the material holds now, so it continues from where the rise
    // left it.
    const float current = water.Get().MaterialInstance().GetFloat(BOIL_RATE_PROPERTY);
    if (co_await Cancelled(engine::Tween(current, _water.boilRate.min, _durationDown)
                               .Ease(_easeDown)
                               .Bind(water, &SetBoilRate),
                           token))
        co_return;
    // The waves calm down only once the boil rate has come down. A restart during the fall returns
    // before this line, and the new run sets the boiling speed itself.
    if (engine::SpriteRenderer* renderer = water.TryGet())
        renderer->MaterialInstance().SetFloat(WaveSpeedId(), _water.waveSpeed.min);
}

engine::Task<> PotVisuals::EmitSteamAnimation(engine::CancellationToken token) {
    if (engine::ParticleSystem* steam = _water.steam.TryGet()) steam->Play();
    // A restart cancels this wait and skips the Stop, so the steam carries on into the new
    // cooking.
    if (co_await engine::WaitWhile([this] { return PotIsCooking(); }, token).SuppressCancellationThrow())
        co_return;
    if (engine::ParticleSystem* steam = _water.steam.TryGet()) steam->Stop();
}

// ---- Pop and splash -------------------------------------------------------------------------

void PotVisuals::OnDishCooked() {
    if (!PopTarget()) return;
    // A second dish finished during a pop cuts the first one short. The pose is then reset before
    // the new pop starts, so each pop begins from rest.
    foundation::TryCancel(_completionPopCts);
    ResetCompletionPopTarget();
    CompletionPopAnimation(foundation::GetCancellationTokenSource(*this, _completionPopCts)).Forget();
}

engine::Task<> PotVisuals::CompletionPopAnimation(engine::CancellationToken token) {
    const auto step = [](PotVisuals& visuals, const float& v) { visuals.ApplyCompletionPop(v); };
    // A cancelled pop leaves the pose to the next pop or the disable, which reset it.
    if (co_await Cancelled(
            engine::Tween(0.f, 1.f, _completionPopDuration).Bind(engine::Ref<PotVisuals>(this), step), token))
        co_return;
    // The default curve ends at 0, which already means rest scale; the reset also covers a curve
    // from content that ends elsewhere.
    ResetCompletionPopTarget();
}

void PotVisuals::ApplyCompletionPop(float v) {
    engine::SceneObject* target = PopTarget();
    if (!target) return;
    // The curve value is a share of the extra scale, and may be negative or above 1. With scale
    // 1.11, the key -1.77 gives 1 - 1.77 * 0.11 = 0.8053, a squash, and the key 1.02 gives 1.1122,
    // the stretch after it.
    const float s = 1.f + _completionPopCurve.Evaluate(v) * (_completionPopScale - 1.f);
    const engine::Vector3 base = _completionPopBaseScale;
    // Scale and position are worked out from the stored rest pose, not the current one, so steps
    // do not add up.
    target->Transform().SetLocalScale(base * s);
    // Moves the body so that the anchor stays put. With anchor -2.25, base height 1 and s 1.1122,
    // the lift is 2.25 * 0.1122 = 0.25245; the scaled anchor lies at -2.50245, and adding the lift
    // brings it back to -2.25.
    const float lift = -_completionBottomAnchorLocalY * (base.y * s - base.y);
    target->Transform().SetLocalPosition(
        {_completionPopBasePosition.x, _completionPopBasePosition.y + lift, _completionPopBasePosition.z});
}

// Can be repeated without harm, but only after OnEnable has stored the rest pose; until then the
// fields hold position 0 and scale 1.
void PotVisuals::ResetCompletionPopTarget() {
    engine::SceneObject* target = PopTarget();
    if (!target) return;
    target->Transform().SetLocalPosition(_completionPopBasePosition);
    target->Transform().SetLocalScale(_completionPopBaseScale);
}

// The ingredient is ignored: every kind makes the same splash.
void PotVisuals::OnIngredientAdded(const model::Resource&) {
    if (engine::ParticleSystem* splash = _splash.TryGet()) splash->Play(true);
}

} // namespace game::kitchen
