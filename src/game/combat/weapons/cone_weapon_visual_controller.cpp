/*
 * Draws a cone weapon's area and its charge. RefreshConeVisuals reads range and opening from the
 * weapon, scales the cone, writes the angles to the background's material and puts a sector cut
 * from the authored disc on both renderers, so that less empty area is drawn. It runs on enabling
 * and on stat or adrenaline changes, and leaves behind the minimum fill size that OnUpdate uses to
 * grow the fill with the charge. Attack and throw events of the weapon just play their feedbacks.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/render/material.h>
#include <engine/render/shader_ids.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/weapons/cone_weapon_visual_controller.h>
#include <game/combat/weapons/melee_cone_weapon.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat {

namespace {

// The name is looked up at the first call and the id kept; the three functions below work the same
// way.
int AngleId() {
    static const int id = engine::ShaderIds::Property("_Angle");
    return id;
}
int Arc1Id() {
    static const int id = engine::ShaderIds::Property("_Arc1");
    return id;
}
int Arc2Id() {
    static const int id = engine::ShaderIds::Property("_Arc2");
    return id;
}
int UvRectId() {
    static const int id = engine::ShaderIds::Property("_UvRect");
    return id;
}

/// How far past the disc's rim, in radii, the box reaches: the texture's smaller levels smear the
/// rim outwards, and the sector's material shows whatever the texture holds inside its angle.
constexpr float RIM_MARGIN = 0.25f;

/// The sector's box in the disc's own square, where the disc spans -1 to 1 each way and the
/// sector opens from the centre along +x, `half` degrees to each side (below 180).
engine::Rect SectorBox(float half) {
    // Half of 45 gives a side of 1.25 * 0.707 = 0.884 and a back of 0, so the box is x 0 to 1, y
    // -0.884 to 0.884. From 90 on the sector contains the straight up and down directions, so the
    // side stays at full reach instead of shrinking with the sine, and the back goes negative: at
    // 120 it is -0.625.
    const float radians = glm::radians(half);
    const float reach = 1.f + RIM_MARGIN;
    const float side = half >= 90.f ? reach : reach * std::sin(radians);
    const float back = std::min(0.f, reach * std::cos(radians));
    return {back, -side, 1.f - back, 2.f * side};
}

void Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (engine::FeedbackPlayer* player = feedback.TryGet()) player->Play();
}

} // namespace

void ConeWeaponVisualController::Describe(engine::Schema<ConeWeaponVisualController>& schema) {
    schema.Field("_weapon", &ConeWeaponVisualController::_weapon);
    schema.Field("_coneLengthController", &ConeWeaponVisualController::_coneLengthController);
    schema.Field("_coneBackground", &ConeWeaponVisualController::_coneBackground);
    schema.Field("_coneChargeFill", &ConeWeaponVisualController::_coneChargeFill);
    schema.Field("_attackFeedback", &ConeWeaponVisualController::_attackFeedback);
    schema.Field("_throwFeedback", &ConeWeaponVisualController::_throwFeedback);
    schema.Field("minSize", &ConeWeaponVisualController::minSize).AtLeast(0.f);
    schema.Operation("RefreshConeVisuals", &ConeWeaponVisualController::RefreshConeVisuals);
}

void ConeWeaponVisualController::OnCreate() {
    // This is the shared material, so what RefreshConeVisuals writes shows on whatever else draws
    // with it. Without a background it stays null and those writes are skipped.
    if (const engine::SpriteRenderer* background = _coneBackground.TryGet())
        _coneMaterial = background->SharedMaterial();
}

engine::Sprite ConeWeaponVisualController::SectorOf(const engine::Sprite& disc, float opening) {
    // The negated test also sends a NaN opening back as the whole disc.
    if (!disc || !(opening < 360.f)) return disc;
    const engine::Rect box = SectorBox(std::max(opening, 0.f) * 0.5f);
    // In texels of the disc's rectangle: x from its left, y from its top (as the texture's rows).
    const engine::Rect whole = disc.PixelRect();
    // Turns a fraction of the disc into a texel edge, rounded outwards with one texel to spare and
    // kept inside the disc's rectangle. For a 256 texel disc opened 90 degrees, left is 127, right
    // 256, top 13 and bottom 243.
    const auto edge = [](float at, float size, float grow) {
        return std::clamp(grow < 0.f ? std::floor(at * size) - 1.f : std::ceil(at * size) + 1.f, 0.f, size);
    };
    const float left = edge((box.XMin() + 1.f) * 0.5f, whole.width, -1.f);
    const float right = edge((box.XMax() + 1.f) * 0.5f, whole.width, 1.f);
    // The box has y upwards and the rows run downwards, so the box's upper end gives the top edge.
    const float top = edge((1.f - box.YMax()) * 0.5f, whole.height, -1.f);
    const float bottom = edge((1.f - box.YMin()) * 0.5f, whole.height, 1.f);
    // Guards the divisions by the size below, for instance when the disc's rectangle is empty.
    if (!(left < right) || !(top < bottom)) return disc;
    const engine::Vector2 pivot = disc.Pivot();
    const engine::Vector2 size{right - left, bottom - top};
    // The pivot is given as a fraction of the new rectangle but stays on the same point of the
    // disc, so the sector neither shifts nor scales about another point. In the 256 texel example
    // a centred pivot becomes (128 - 127) / 129 across and (128 - 13) / 230 = 0.5 up; the y is
    // counted from the bottom.
    return engine::Sprite::Create(disc.GetTexture(), {whole.x + left, whole.y + top, size.x, size.y},
                                  {(pivot.x * whole.width - left) / size.x,
                                   (pivot.y * whole.height - (whole.height - bottom)) / size.y},
                                  disc.PixelsPerUnit(), {}, disc.Name());
}

void ConeWeaponVisualController::OnEnable() {
    if (MeleeConeWeapon* weapon = _weapon.TryGet()) {
        weapon->OnAttackStarted().Add(this, &ConeWeaponVisualController::PlayAttackFeedback);
        weapon->OnSingleThrow().Add(this, &ConeWeaponVisualController::PlayThrowFeedback);
    }
    AdrenalineBoostManager::OnStateChanged.Add(this, &ConeWeaponVisualController::OnAdrenalineStateChanged);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &ConeWeaponVisualController::RefreshConeVisuals);
    // Changes made while the component was disabled were not heard, so the visuals are brought up
    // to date here.
    RefreshConeVisuals();
}

void ConeWeaponVisualController::OnDisable() {
    if (MeleeConeWeapon* weapon = _weapon.TryGet()) {
        weapon->OnAttackStarted().Remove(this, &ConeWeaponVisualController::PlayAttackFeedback);
        weapon->OnSingleThrow().Remove(this, &ConeWeaponVisualController::PlayThrowFeedback);
    }
    // These two events are static and do not go away with the weapon, so they are removed even
    // when the weapon no longer resolves.
    AdrenalineBoostManager::OnStateChanged.Remove(this,
                                                  &ConeWeaponVisualController::OnAdrenalineStateChanged);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &ConeWeaponVisualController::RefreshConeVisuals);
}

void ConeWeaponVisualController::OnAdrenalineStateChanged(const StateChangedEvent&) {
    RefreshConeVisuals();
}

void ConeWeaponVisualController::RefreshConeVisuals() {
    const MeleeConeWeapon* weapon = _weapon.TryGet();
    if (!weapon) return;
    const float range = weapon->BaseRange();
    // NaN, infinite and too small ranges all become MinConeRange, which also bounds the divisor
    // used for the minimum size below.
    _currentConeRange = std::isfinite(range) && range > MinConeRange ? range : MinConeRange;
    if (engine::SceneObject* length = _coneLengthController.TryGet())
        length->Transform().SetLocalScale(engine::Vector3(_currentConeRange));
    // Undoes the cone's scale for a fill placed under the length controller: a minSize of 0.5 at
    // range 2 becomes 0.25, drawn as 0.5 again.
    _effectiveMinChargingSize = minSize / _currentConeRange;

    // The authored disc, before any sector of it is drawn in its place.
    if (const engine::SpriteRenderer* background = _coneBackground.TryGet(); background && !_disc)
        _disc = background->GetSprite();
    const float opening = weapon->BaseAngle();
    const float angle = std::isfinite(opening) && opening > 0.f ? opening : 0.f;
    if (engine::Material* material = _coneMaterial.get()) {
        material->SetFloat(AngleId(), angle);
        // Together with the angle these two add up to 360: an opening of 90 gives 45 and 225.
        material->SetFloat(Arc1Id(), angle * 0.5f);
        material->SetFloat(Arc2Id(), 360.f - 1.5f * angle);
        // The sector is cut from the background sprite's own disc, wherever its atlas put it.
        if (_disc) material->SetVector(UvRectId(), _disc.Uv());
    }
    // Cut again only when the opening changes: the stats change far more often than it does.
    if (_disc && angle != _sectorOpening) {
        // Both renderers get the same sector. The opening is recorded only once there is a disc to
        // cut, so a refresh without one does not use up the change.
        _sectorOpening = angle;
        const engine::Sprite sector = SectorOf(_disc, angle);
        for (const engine::Ref<engine::SpriteRenderer>* ref : {&_coneBackground, &_coneChargeFill}) {
            if (engine::SpriteRenderer* renderer = ref->TryGet()) renderer->SetSprite(sector);
        }
    }
}

void ConeWeaponVisualController::OnUpdate() {
    const MeleeConeWeapon* weapon = _weapon.TryGet();
    engine::SpriteRenderer* fill = _coneChargeFill.TryGet();
    if (!weapon || !fill) return;
    float charge = weapon->CurrentAttackChargePercent();
    // Has to come before the clamp, which would let NaN through to the scale.
    if (!std::isfinite(charge)) charge = 0.f;
    charge = std::clamp(charge, 0.f, 1.f);
    // Runs from the minimum size at no charge to 1, the full cone, at full charge: with a minimum
    // of 0.25, half a charge gives 0.625.
    const float size = _effectiveMinChargingSize + (1.f - _effectiveMinChargingSize) * charge;
    fill->Transform().SetLocalScale(engine::Vector3(size));
}

void ConeWeaponVisualController::PlayAttackFeedback() {
    Play(_attackFeedback);
}

void ConeWeaponVisualController::PlayThrowFeedback() {
    Play(_throwFeedback);
}

} // namespace game::combat
