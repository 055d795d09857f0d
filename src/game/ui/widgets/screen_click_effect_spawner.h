// ScreenClickEffectSpawner: a tap or click on empty screen space leaves a
// small mark there, a pooled particle burst drawn in the canvas, with a click
// sound. A press on an interactable control leaves none, and all spawners
// together make at most one mark per `_spawnCooldownSeconds` of real time.
// It listens to the input hub's "UI" actions "Click" and "Point"; without a
// hub, or without the scene's effect pool, it does nothing.
//
//   components:
//     ScreenClickEffectSpawner: { _effectPrefab: ui/click_mark, _audioClip: sounds/ui_tap, _audioGroup:
//     audio/interface }
#pragma once

#include <limits>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_data.h>
#include <foundation/pooling/pool_handle.h>
#include <game/effects/vfx_particle_system.h>

namespace engine {
class Canvas;
class RectTransform;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class ScreenClickEffectSpawner final : public engine::Component {
public:
    static void Describe(engine::Schema<ScreenClickEffectSpawner>& schema);

    /// The canvas, the marks' parent and the pool, wherever they are unset.
    void ResolveReferences();
    void OnClickPerformed(const engine::InputActionContext& context);
    /// A press that went down this frame with a value above 0.
    static bool ShouldHandlePress(float clickValue, bool pressedThisFrame);
    /// Some interface element at the point has an active, interactable control at or above it.
    bool IsPointerOverInteractableUi(engine::Vector2 screenPoint);
    static bool ShouldSuppressForRaycastResults(const std::vector<engine::RaycastResult>& results);
    /// Whether less than `cooldown` has passed since `lastTime`; when not, `lastTime` becomes now.
    static bool IsOnCooldown(double& lastTime, double now, double cooldown);
    void SpawnEffect(engine::Vector2 screenPoint);
    void PlaySound() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TemplateRef<effects::VFXParticleSystem> _effectPrefab;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _effectParent;
    float _spawnCooldownSeconds = 0.05f;
    engine::AudioClip _audioClip;
    engine::Ref<engine::MixerGroup> _audioGroup;
    float _minPitch = 1.f;
    float _maxPitch = 1.f;

    std::vector<engine::RaycastResult> _raycastResults;
    engine::PointerEventData _pointerEventData;
    engine::Ref<engine::InputAction> _clickAction;
    engine::Ref<engine::InputAction> _pointAction;
    foundation::PoolHandle<effects::VFX> _pool;

    /// The last mark of any spawner, in real seconds.
    inline static engine::Static<double> s_lastSpawnTime{-std::numeric_limits<double>::infinity()};
};

} // namespace game::ui
