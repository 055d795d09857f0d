/*
 * Carries a pooled visual through its use and back to a neutral state. Two tweens can act on it:
 * the flash, which this code starts and which calls back into ApplyWhiteFlash, and a flight, whose
 * handle is handed in from outside. Giving the visual back or landing it clears the flight handle
 * first and cancels the flight last, so whatever the cancel sets off finds the item already
 * settled. The flash draws into a child sprite made on demand, with a material looked up once and
 * kept.
 */
#include <algorithm>

#include <engine/content/content_library.h>
#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/feedback/sound_manager.h>
#include <engine/render/material_asset.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/shader.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/world.h>
#include <engine/tween/tween_builder.h>
#include <foundation/pooling/multi_pool.h>
#include <game/effects/items/item.h>

namespace game::effects {

void Item::Describe(engine::Schema<Item>& schema) {
    schema.Field("_renderer", &Item::_renderer).Required();
    schema.Field("_specialVfx", &Item::_specialVfx);
    schema.Field("_whiteFlashMaterial", &Item::_whiteFlashMaterial);
    // Zero is a valid value and turns the flash off, see PlaySeasoningCompleteFlash.
    schema.Field("_whiteFlashDuration", &Item::_whiteFlashDuration).AtLeast(0.f);
    schema.Field("_whiteFlashColor", &Item::_whiteFlashColor);
    // At least 1, so the overlay never starts smaller than the sprite it shrinks back to.
    schema.Field("_whiteFlashScaleMultiplier", &Item::_whiteFlashScaleMultiplier).AtLeast(1.f);
    schema.Field("_whiteFlashSortingOrderOffset", &Item::_whiteFlashSortingOrderOffset);
}

bool Item::IsActive() const noexcept {
    return Object().ActiveSelf();
}

void Item::SetIsActive(bool active) {
    // Also covers re-entry: if the cancel at the end leads to another hide, the object is already
    // inactive and the call ends here.
    if (active == IsActive()) return;
    if (active) {
        Object().SetActive(true);
        return;
    }
    // The flight lets go first, so that nothing moves the visual once it is pooled; it ends as a
    // landing only at the end, when the visual is no longer in any tower.
    const engine::TweenHandle flight = _flightMotion;
    _flightMotion = {};
    StopWhiteFlash();
    if (engine::SpriteRenderer* renderer = _renderer.TryGet())
        renderer->MaterialInstance().DisableKeyword(RAINBOW_KEYWORD);
    if (engine::ParticleSystem* particles = _specialVfx.TryGet()) {
        particles->Object().SetActive(false);
        particles->Clear(true);
    }
    // Without a pool the visual keeps its parent and its local pose, and is only deactivated.
    if (const foundation::MultiPool<Item>* pool = _handle.PoolComponent()) {
        Object().SetParent(&pool->Object(), false);
        Transform().SetLocalPositionAndRotation(engine::Vector3(0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    }
    Object().SetActive(false);
    // A flight leaves the component disabled. It is enabled again here, so the next user does not
    // receive a visual still marked as flying.
    SetEnabled(true);
    flight.Cancel();
}

void Item::Release() {
    foundation::PoolableExtensions::Release(*this);
}

// Both parts are written on every call, so a lower tier undoes a higher one: going from 2 to 1
// keeps the particles and drops the keyword, going to 0 drops both.
void Item::SetTier(std::uint8_t tier) {
    if (engine::ParticleSystem* particles = _specialVfx.TryGet()) {
        particles->Object().SetActive(tier != 0);
        if (tier != 0) particles->Play(true);
    }
    if (engine::SpriteRenderer* renderer = _renderer.TryGet())
        renderer->MaterialInstance().SetKeyword(RAINBOW_KEYWORD, tier >= 2);
}

void Item::PlaySeasoningCompleteFlash() {
    const engine::SpriteRenderer* renderer = _renderer.TryGet();
    // The duration test is written as a negated comparison so that a NaN is refused along with
    // zero.
    if (!IsActiveAndEnabled() || !renderer || !renderer->GetSprite() || !(_whiteFlashDuration > 0.f)) return;
    // The overlay copies the renderer's look once, here. A sprite, flip or sorting change made on
    // the renderer during the flash does not reach it.
    engine::SpriteRenderer& overlay = GetWhiteFlashOverlay();
    overlay.SetSprite(renderer->GetSprite());
    overlay.SetFlipX(renderer->FlipX());
    overlay.SetFlipY(renderer->FlipY());
    overlay.SetDrawMode(renderer->DrawMode());
    overlay.SetSize(renderer->Size());
    overlay.SetMaskInteraction(renderer->GetMaskInteraction());
    overlay.SetSortingLayer(renderer->GetSortingLayer());
    overlay.SetSortingOrder(renderer->SortingOrder() + _whiteFlashSortingOrderOffset);
    overlay.SetColor(_whiteFlashColor);
    overlay.Transform().SetLocalScale(engine::Vector3(_whiteFlashScaleMultiplier));
    overlay.Object().SetActive(true);

    // A flash may still be running. Its tween has to stop first, or two of them would write the
    // same overlay's colour and scale.
    _whiteFlashMotion.Cancel();
    _whiteFlashMotion =
        engine::Tween(0.f, 1.f, _whiteFlashDuration).Bind(engine::Ref<Item>(this), &SetFlashProgress);
}

void Item::StopWhiteFlash() {
    _whiteFlashMotion.Cancel();
    // Looks only for an existing overlay, so stopping never creates one. The colour needs no
    // reset, because the next flash writes it before showing the overlay.
    if (engine::SpriteRenderer* overlay = _whiteFlashOverlay.TryGet()) {
        overlay->Transform().SetLocalScale(engine::Vector3(1.f));
        overlay->Object().SetActive(false);
    }
}

void Item::ApplyWhiteFlash(float progress) {
    engine::SpriteRenderer* overlay = _whiteFlashOverlay.TryGet();
    if (!overlay) return;
    const float p = std::clamp(progress, 0.f, 1.f);
    // Starts from the authored colour, not the overlay's current one, so the steps do not
    // compound. With alpha 1 and multiplier 1.25, progress 0.5 gives alpha 0.5 and scale 1.125.
    engine::Color color = _whiteFlashColor;
    color.a = color.a + (0.f - color.a) * p;
    overlay->SetColor(color);
    const float m = _whiteFlashScaleMultiplier;
    overlay->Transform().SetLocalScale(engine::Vector3(m + (1.f - m) * p));
    if (progress >= 1.f) overlay->Object().SetActive(false);
}

engine::SpriteRenderer& Item::GetWhiteFlashOverlay() {
    if (engine::SpriteRenderer* overlay = _whiteFlashOverlay.TryGet()) return *overlay;
    engine::SceneObject& object =
        engine::SceneObject::Create(std::string(WHITE_FLASH_OVERLAY_NAME), &Object());
    engine::SpriteRenderer& overlay = object.AddComponent<engine::SpriteRenderer>();
    overlay.SetEnabled(true);
    // Hidden until PlaySeasoningCompleteFlash has copied the look; otherwise an empty overlay
    // would be active as soon as someone asks for it.
    object.SetActive(false);
    if (std::shared_ptr<engine::Material> material = GetWhiteFlashMaterial())
        overlay.SetSharedMaterial(std::move(material));
    _whiteFlashOverlay = overlay;
    return overlay;
}

namespace {

// Null when there is no current world, no content library in it, or no asset of that name; the
// caller then moves on to the next source.
std::shared_ptr<engine::Material> ContentFlashMaterial() {
    const engine::World* world = engine::World::TryCurrent();
    const engine::ContentLibrary* library = world ? world->FindSystem<engine::ContentLibrary>() : nullptr;
    if (!library) return nullptr;
    const auto* asset = library->FindAsset<engine::MaterialAsset>(Item::WHITE_FLASH_MATERIAL_RESOURCE_PATH);
    return asset ? asset->Shared() : nullptr;
}

std::shared_ptr<engine::Material> MakeFallbackFlashMaterial() {
    try {
        return engine::Material::Create(engine::Shader::Find(Item::WHITE_FLASH_SHADER));
    } catch (const engine::ShaderError&) {
        // No shader either: the overlay draws with the default material, quietly.
        return nullptr;
    }
}

} // namespace

// The first source that yields a material wins and is kept per item, so a later change of
// _whiteFlashMaterial has no effect. If all of them fail, nothing is kept and the next call
// searches again.
std::shared_ptr<engine::Material> Item::GetWhiteFlashMaterial() {
    if (_whiteFlashSharedMaterial) return _whiteFlashSharedMaterial;
    if (const engine::MaterialAsset* authored = _whiteFlashMaterial.TryGet())
        _whiteFlashSharedMaterial = authored->Shared();
    if (!_whiteFlashSharedMaterial) _whiteFlashSharedMaterial = ContentFlashMaterial();
    // Built only when the authored and the content material are both missing, then shared with
    // other items through the static.
    if (!_whiteFlashSharedMaterial && !s_fallbackWhiteFlashMaterial.Get())
        s_fallbackWhiteFlashMaterial = MakeFallbackFlashMaterial();
    if (!_whiteFlashSharedMaterial) _whiteFlashSharedMaterial = s_fallbackWhiteFlashMaterial.Get();
    return _whiteFlashSharedMaterial;
}

void Item::SetFlightLanding(engine::SortingLayer apexLayer, engine::AudioClip landingSound,
                            engine::OneShot landingOptions) {
    _flightEndLayer = apexLayer;
    _flightLandingSound = std::move(landingSound);
    _flightLandingOptions = landingOptions;
}

void Item::SwitchToFlightEndLayer() {
    if (engine::SpriteRenderer* renderer = _renderer.TryGet()) renderer->SetSortingLayer(_flightEndLayer);
}

void Item::PlayFlightLandingSound() {
    if (!_flightLandingSound) return;
    engine::SoundManager::PlayEffect(_flightLandingSound, _flightLandingOptions);
    // Dropping the clip is what makes the sound play once; a further call is silent until
    // SetFlightLanding supplies a new one.
    _flightLandingSound = {};
}

void Item::LandFlight() {
    // The member is cleared and the component enabled before the cancel. If the landing starts a
    // new flight through SetFlightMotion, nothing afterwards overwrites its handle.
    const engine::TweenHandle flight = _flightMotion;
    _flightMotion = {};
    SetEnabled(true);
    flight.Cancel();
}

// Relies on the required _renderer being set, unlike the other methods here, which skip their work
// when it is missing.
engine::SpriteRenderer& Item::Renderer() const {
    return _renderer.Get();
}

void Item::OnCreate() {
    _templateScale = Transform().LocalScale();
}

// Runs as well when a flight switches the component off, so a flash ends there and the flight
// begins at the template's scale.
void Item::OnDisable() {
    StopWhiteFlash();
    Transform().SetLocalScale(_templateScale);
}

void Item::OnDestroy() {
    _whiteFlashMotion.Cancel();
}

} // namespace game::effects
