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
    if (const engine::SpriteRenderer* background = _coneBackground.TryGet())
        _coneMaterial = background->SharedMaterial();
}

void ConeWeaponVisualController::OnEnable() {
    if (MeleeConeWeapon* weapon = _weapon.TryGet()) {
        weapon->OnAttackStarted().Add(this, &ConeWeaponVisualController::PlayAttackFeedback);
        weapon->OnSingleThrow().Add(this, &ConeWeaponVisualController::PlayThrowFeedback);
    }
    AdrenalineBoostManager::OnStateChanged.Add(this, &ConeWeaponVisualController::OnAdrenalineStateChanged);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &ConeWeaponVisualController::RefreshConeVisuals);
    RefreshConeVisuals();
}

void ConeWeaponVisualController::OnDisable() {
    if (MeleeConeWeapon* weapon = _weapon.TryGet()) {
        weapon->OnAttackStarted().Remove(this, &ConeWeaponVisualController::PlayAttackFeedback);
        weapon->OnSingleThrow().Remove(this, &ConeWeaponVisualController::PlayThrowFeedback);
    }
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
    _currentConeRange = std::isfinite(range) && range > MinConeRange ? range : MinConeRange;
    if (engine::SceneObject* length = _coneLengthController.TryGet())
        length->Transform().SetLocalScale(engine::Vector3(_currentConeRange));
    _effectiveMinChargingSize = minSize / _currentConeRange;

    const float opening = weapon->BaseAngle();
    const float angle = std::isfinite(opening) && opening > 0.f ? opening : 0.f;
    if (engine::Material* material = _coneMaterial.get()) {
        material->SetFloat(AngleId(), angle);
        material->SetFloat(Arc1Id(), angle * 0.5f);
        material->SetFloat(Arc2Id(), 360.f - 1.5f * angle);
        // The sector is cut from the background sprite's own disc, wherever its atlas put it.
        if (const engine::SpriteRenderer* background = _coneBackground.TryGet();
            background && background->GetSprite())
            material->SetVector(UvRectId(), background->GetSprite().Uv());
    }
}

void ConeWeaponVisualController::OnUpdate() {
    const MeleeConeWeapon* weapon = _weapon.TryGet();
    engine::SpriteRenderer* fill = _coneChargeFill.TryGet();
    if (!weapon || !fill) return;
    float charge = weapon->CurrentAttackChargePercent();
    if (!std::isfinite(charge)) charge = 0.f;
    charge = std::clamp(charge, 0.f, 1.f);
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
