#include <engine/ui/events/event_data.h>
#include <engine/ui/events/event_system.h>
#include <game/ui/widgets/select_on_pointer_enter.h>

namespace game::ui {

void SelectOnPointerEnter::OnCreate() {
    _selectable = Object().GetComponent<engine::Selectable>();
}

void SelectOnPointerEnter::OnPointerEnter(engine::PointerEventData& data) {
    // Only a mouse that moves: a screen opened, or a list scrolled, under a resting mouse keeps
    // its own selection (its default, say).
    if (data.pointerType != engine::PointerType::Mouse || data.delta == engine::Vector2{0.f}) return;
    const engine::Selectable* selectable = _selectable.TryGet();
    if (!selectable || !selectable->IsActive() || !selectable->IsInteractable() ||
        selectable->GetNavigation().mode == engine::NavigationMode::None)
        return;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || events->AlreadySelecting() || events->SelectedObject() == &Object()) return;
    events->SetSelectedObject(&Object(), &data);
}

} // namespace game::ui
