/*
 * Moves the edges of the joystick's touch area by a padding chosen from the run state. OnCreate
 * records the authored edges as offsets, and each later change is worked out from those, so
 * switching back and forth does not add up. OnStart subscribes to the run events and sets the
 * padding once; from then on the events drive it until OnDestroy.
 */
#include <engine/content/schema.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/run_manager.h>
#include <game/ui/screen/movement_joystick_area_scaler.h>
#include <game/ui/screen/safe_area_rect_transform.h>

namespace game::ui {

void MovementJoystickAreaScaler::Describe(engine::Schema<MovementJoystickAreaScaler>& schema) {
    schema.Field("joystickArea", &MovementJoystickAreaScaler::joystickArea).Required();
    schema.Field("kitchenPadding", &MovementJoystickAreaScaler::kitchenPadding);
    schema.Field("originalPadding", &MovementJoystickAreaScaler::originalPadding);
}

void MovementJoystickAreaScaler::OnCreate() {
    const engine::Image* area = joystickArea.TryGet();
    if (!area) return;
    const engine::RectTransform& rect = area->GetRectTransform();
    _authoredOffsetMin = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
    _authoredOffsetMax = rect.AnchoredPosition() + rect.SizeDelta() * (engine::Vector2{1.f} - rect.Pivot());
    _currentPadding = originalPadding;
    _hasAuthoredOffsets = true;
}

void MovementJoystickAreaScaler::OnStart() {
    flow::RunManager::OnRunStarted.Add(this, &MovementJoystickAreaScaler::UpdatePadding);
    flow::RunManager::OnRunEnded.Add(this, &MovementJoystickAreaScaler::UpdatePadding);
    // The current state is asked for at once, since a run may have started before this component
    // subscribed.
    UpdatePadding();
}

void MovementJoystickAreaScaler::OnDestroy() {
    // The subscriptions point at this object, so they must end with it.
    flow::RunManager::OnRunStarted.Remove(this, &MovementJoystickAreaScaler::UpdatePadding);
    flow::RunManager::OnRunEnded.Remove(this, &MovementJoystickAreaScaler::UpdatePadding);
}

void MovementJoystickAreaScaler::UpdatePadding() {
    const flow::RunManager* runs = flow::RunManager::Instance();
    // Without a run manager the kitchen padding applies.
    ApplyPadding(runs && runs->RoundInProgress() ? originalPadding : kitchenPadding);
}

void MovementJoystickAreaScaler::ApplyPadding(engine::Vector4 padding) {
    engine::Image* area = joystickArea.TryGet();
    if (!area || !_hasAuthoredOffsets) return;
    _currentPadding = padding;
    engine::RectTransform& rect = area->GetRectTransform();
    // Inward means adding at the left and bottom but subtracting at the right and top: with the
    // authored top edge at offset 0, a top padding of 360 puts it at -360.
    SafeAreaRectTransform::SetOffsetMinIfChanged(rect,
                                                 _authoredOffsetMin + engine::Vector2{padding.x, padding.y});
    SafeAreaRectTransform::SetOffsetMaxIfChanged(rect,
                                                 _authoredOffsetMax - engine::Vector2{padding.z, padding.w});
}

} // namespace game::ui
