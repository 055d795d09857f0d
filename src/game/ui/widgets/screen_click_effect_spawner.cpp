/*
 * Spawns a pooled particle effect and plays a sound where the user presses the screen, unless the
 * press lands on an interactable control. While enabled, it listens to the click action;
 * OnClickPerformed filters the press, reads the position from the point action, tests the
 * interface under it and then the cooldown, and only then calls SpawnEffect and PlaySound.
 * References and the pool are resolved lazily by ResolveReferences, which is repeated on create,
 * on enable and before spawning, so that a pool unavailable at first can be picked up later.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/input/input_device.h>
#include <engine/input/input_system.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/widgets/screen_click_effect_spawner.h>
#include <game/ui/widgets/ui_sounds.h>

namespace game::ui {

namespace {

/// Whether the control behind an action's value went down in this frame: for a touch, the
/// screen's press (the first finger down), not just any finger that landed.
bool PressedThisFrame(const engine::InputActionContext& context) {
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    const engine::InputDevice* device = input ? input->FindDevice(context.device) : nullptr;
    return device && device->WasPressedThisFrame(context.control);
}

/// The camera through which the canvas sees screen points: none for an overlay.
const engine::Camera* CameraOf(const engine::Canvas* canvas) {
    if (!canvas || canvas->RenderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->EventCamera();
}

} // namespace

void ScreenClickEffectSpawner::Describe(engine::Schema<ScreenClickEffectSpawner>& schema) {
    schema.Field("_effectPrefab", &ScreenClickEffectSpawner::_effectPrefab);
    schema.Field("_canvas", &ScreenClickEffectSpawner::_canvas);
    schema.Field("_effectParent", &ScreenClickEffectSpawner::_effectParent);
    schema.Field("_spawnCooldownSeconds", &ScreenClickEffectSpawner::_spawnCooldownSeconds);
    schema.Field("_audioClip", &ScreenClickEffectSpawner::_audioClip);
    schema.Field("_audioGroup", &ScreenClickEffectSpawner::_audioGroup);
    schema.Field("_minPitch", &ScreenClickEffectSpawner::_minPitch).AtLeast(0.f);
    schema.Field("_maxPitch", &ScreenClickEffectSpawner::_maxPitch).AtLeast(0.f);
}

void ScreenClickEffectSpawner::OnCreate() {
    // A range turned upside down in authoring plays at its minimum.
    _maxPitch = std::max(_maxPitch, _minPitch);
    ResolveReferences();
}

// Fills in only what is still empty, so authored references are kept and repeated calls are cheap.
// The canvas has to come first, because the default parent is the canvas's own rectangle.
void ScreenClickEffectSpawner::ResolveReferences() {
    if (!_canvas) _canvas = Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
    if (!_effectParent) {
        if (const engine::Canvas* canvas = _canvas.TryGet())
            _effectParent = canvas->Object().GetComponent<engine::RectTransform>();
    }
    // Looked up only with a prefab set and until a valid pool is held, since the pool provider may
    // not exist yet on an earlier call.
    if (_effectPrefab && !_pool.IsValid()) {
        if (effects::VFXPool* pool = effects::VFXPool::Instance()) _pool = (*pool)[_effectPrefab];
    }
}

void ScreenClickEffectSpawner::OnEnable() {
    ResolveReferences();
    flow::InputListener* input = flow::InputListener::Instance();
    // With no listener at this moment nothing is subscribed, and the next attempt is the next
    // enable.
    if (!input) return;
    _clickAction = &input->UI().Click();
    _pointAction = &input->UI().Point();
    _clickAction->Performed.Add(this, &ScreenClickEffectSpawner::OnClickPerformed);
}

void ScreenClickEffectSpawner::OnDisable() {
    // Uses the action stored on enable, so the handler is removed from the very action it was
    // added to, and a vanished action is skipped.
    if (engine::InputAction* click = _clickAction.TryGet())
        click->Performed.Remove(this, &ScreenClickEffectSpawner::OnClickPerformed);
    _clickAction = nullptr;
    _pointAction = nullptr;
}

// Both conditions are needed: a held button has a value above 0 but no new press, and a value of 0
// is no press at all.
bool ScreenClickEffectSpawner::ShouldHandlePress(float clickValue, bool pressedThisFrame) {
    return pressedThisFrame && clickValue > 0.f;
}

// Also records the time when it lets a call through, so it must be asked only when the effect will
// follow. With a last time of 10.0 and a cooldown of 0.25, a call at 10.125 is refused and leaves
// 10.0 in place; one at 10.25 passes and stores 10.25.
bool ScreenClickEffectSpawner::IsOnCooldown(double& lastTime, double now, double cooldown) {
    if (now - lastTime < cooldown) return true;
    lastTime = now;
    return false;
}

void ScreenClickEffectSpawner::OnClickPerformed(const engine::InputActionContext& context) {
    if (!IsActiveAndEnabled() || !ShouldHandlePress(context.ReadFloat(), PressedThisFrame(context))) return;
    const engine::InputAction* point = _pointAction.TryGet();
    if (!point) return;
    const engine::Vector2 screenPoint = point->ReadVector2();
    // Tested before the cooldown, so that a press on a control does not use it up.
    if (IsPointerOverInteractableUi(screenPoint)) return;
    // A negative authored cooldown counts as 0, which lets through two presses with the same time.
    const double cooldown = std::max(static_cast<double>(_spawnCooldownSeconds), 0.0);
    if (IsOnCooldown(s_lastSpawnTime.Get(), engine::Time::RealTimeAsDouble(), cooldown)) return;
    SpawnEffect(screenPoint);
    // Not tied to the spawn's outcome: the sound is requested even when SpawnEffect returned
    // early.
    PlaySound();
}

bool ScreenClickEffectSpawner::IsPointerOverInteractableUi(engine::Vector2 screenPoint) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system no control can be hit, so the press counts as free.
    if (!events) return false;
    _pointerEventData = engine::PointerEventData();
    _pointerEventData.position = screenPoint;
    // The result list is a member reused between presses; emptying it keeps earlier hits out of
    // this check.
    _raycastResults.clear();
    events->RaycastAll(_pointerEventData, _raycastResults);
    return ShouldSuppressForRaycastResults(_raycastResults);
}

bool ScreenClickEffectSpawner::ShouldSuppressForRaycastResults(
    const std::vector<engine::RaycastResult>& results) {
    // Any hit is enough, not just the topmost, so an interactable control lying beneath another
    // graphic still suppresses the effect. The search goes up through the parents, so a hit on a
    // button's label counts as the button.
    return std::ranges::any_of(results, [](const engine::RaycastResult& result) {
        const engine::SceneObject* hit = result.object.TryGet();
        const engine::Selectable* selectable =
            hit ? hit->GetComponentInParent<engine::Selectable>() : nullptr;
        return selectable && selectable->IsActive() && selectable->IsInteractable();
    });
}

void ScreenClickEffectSpawner::SpawnEffect(engine::Vector2 screenPoint) {
    ResolveReferences();
    engine::RectTransform* parent = _effectParent.TryGet();
    if (!_effectPrefab || !parent || !_pool.IsValid()) return;
    engine::Vector2 local;
    // Converted before an instance is taken from the pool, so a point that cannot be mapped leaves
    // nothing to give back.
    if (!engine::RectUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint,
                                                                 CameraOf(_canvas.TryGet()), local))
        return;
    effects::VFX& instance = _pool.Get();
    auto* mark = dynamic_cast<effects::VFXParticleSystem*>(&instance);
    if (!mark) {
        // Not a particle mark (its template leads with another kind of effect): it would never
        // give itself back, so it goes back at once.
        instance.Release();
        return;
    }
    engine::SceneObject& object = mark->Object();
    // A pooled instance may still carry the parent and transform of its last use, so it is
    // attached without keeping its world pose, and then its position, rotation (the identity) and
    // scale are all set anew.
    object.SetParent(&parent->Object(), false);
    // Last among its siblings, so that it draws over them.
    object.SetAsLastSibling();
    object.Transform().SetLocalPositionAndRotation({local.x, local.y, 0.f},
                                                   engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    object.Transform().SetLocalScale(engine::Vector3(1.f));
    if (engine::ParticleSystem* particles = mark->ParticleSystem()) particles->Play(true);
}

void ScreenClickEffectSpawner::PlaySound() const {
    UiSound::Play(_audioClip, _audioGroup, _minPitch, _maxPitch);
}

} // namespace game::ui
