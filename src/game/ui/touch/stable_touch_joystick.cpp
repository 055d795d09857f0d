#include <glm/geometric.hpp>

#include <engine/scene/scene_object.h>
#include <game/ui/touch/stable_touch_joystick.h>

namespace game::ui {

void StableTouchJoystick::Describe(engine::Schema<StableTouchJoystick>& schema) {
    DescribeJoystick(schema);
}

// ---- Pointers ------------------------------------------------------------------------------

void StableTouchJoystick::OnPointerDown(engine::PointerEventData& data) {
    // A second finger is ignored; the owner pressing again goes through.
    if (_owner.HasOwner() && !_owner.Owns(&data)) return;
    if (!_owner.HasOwner()) _owner.Take(data);
    Press();
}

// ---- The centre and the knob ---------------------------------------------------------------

void StableTouchJoystick::Initialize() {
    TouchJoystick::Initialize();
    CacheNeutralTransform(true);
    SetNeutralPosition(GetCurrentNeutralWorldPosition());
}

void StableTouchJoystick::CacheNeutralTransform(bool force) {
    if (_neutralTransformCached && !force) return;
    if (!_rectTransform.IsAlive()) _rectTransform = GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = _rectTransform.TryGet())
        _neutralAnchoredPosition = rect->AnchoredPosition();
    _neutralLocalPosition = Transform().LocalPosition();
    _neutralTransformCached = true;
}

engine::Vector3 StableTouchJoystick::GetCurrentNeutralWorldPosition() const {
    engine::Vector3 local = _neutralLocalPosition;
    // In a layout the rest is the anchored position, placed in the parent's rectangle as it is now:
    // the local position taken at the start may predate the first layout.
    const engine::RectTransform* rect = _rectTransform.TryGet();
    if (const engine::RectTransform* parentRect = rect ? rect->ParentRect() : nullptr) {
        const engine::Rect area = parentRect->GetRect();
        const engine::Vector2 anchorMin = rect->AnchorMin();
        const engine::Vector2 anchorMax = rect->AnchorMax();
        const engine::Vector2 reference =
            engine::Vector2{area.x, area.y} +
            engine::Vector2{area.width, area.height} * (anchorMin + (anchorMax - anchorMin) * rect->Pivot());
        local.x = reference.x + _neutralAnchoredPosition.x;
        local.y = reference.y + _neutralAnchoredPosition.y;
    }
    if (const engine::Transform* parent = Transform().Parent()) return parent->TransformPoint(local);
    return local;
}

void StableTouchJoystick::ProcessDragPosition(engine::Vector2 screenPoint) {
    OnDragged.Raise();
    const engine::Vector3 neutral = GetCurrentNeutralWorldPosition();
    SetNeutralPosition(neutral);
    const engine::Vector3 target = ScreenToWorld(screenPoint);
    const engine::Vector3 local = WorldToLocalVector(target - neutral);
    engine::Vector2 offset{local.x, local.y};
    // The range holds for both axes together, so a diagonal stays within it.
    const float range = MaximumRange();
    const float length = glm::length(offset);
    if (length > range && length > 0.f) offset *= range / length;
    if (!HorizontalAxisEnabled()) offset.x = 0.f;
    if (!VerticalAxisEnabled()) offset.y = 0.f;
    SetRawValue({EvaluateInputValue(offset.x), EvaluateInputValue(offset.y)});
    if (engine::RectTransform* knob = Knob()) {
        const engine::Vector3 world = LocalToWorldVector({offset.x, offset.y, 0.f});
        knob->Transform().SetPosition({neutral.x + world.x, neutral.y + world.y, neutral.z});
    }
}

void StableTouchJoystick::ResetJoystick() {
    CacheNeutralTransform(false);
    engine::RectTransform* knob = Knob();
    if (engine::RectTransform* rect = _rectTransform.TryGet()) {
        rect->SetAnchoredPosition(_neutralAnchoredPosition);
        // A knob of its own goes home to the centre; a stick that is its own knob went home above.
        if (knob && knob != rect) knob->Transform().SetPosition(GetCurrentNeutralWorldPosition());
    } else if (knob) {
        knob->Transform().SetLocalPosition(_neutralLocalPosition);
    }
    SetNeutralPosition(GetCurrentNeutralWorldPosition());
    SetRawValue(engine::Vector2{0.f});
    SetTargetOpacity(InitialOpacity());
}

} // namespace game::ui
