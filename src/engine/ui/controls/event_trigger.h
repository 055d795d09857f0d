// EventTrigger: hears every interface event on its object and calls what
// content wired to it, entry by entry:
//
//   components:
//     EventTrigger:
//       entries:
//         - { eventId: PointerDown, callback: [{ target: ., component: InteractButton, operation: Press }] }
//         - { eventId: PointerUp, callback: [{ target: ., component: InteractButton, operation: Release }] }
//
// Code listens to OnEvent, raised with the event's kind and its data before the
// wired entries run.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/content/schema.h>
#include <engine/content/wiring.h>
#include <engine/core/event.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {

// Tells listeners and entries which handler an event came through. Content names these kinds in
// eventId, so renaming one affects authored entries.
enum class EventTriggerType : std::uint8_t {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

// One wired reaction: the callback runs when an event of kind eventId arrives. Several entries may
// share a kind, and each of them is then called.
struct EventTriggerEntry {
    // An entry that leaves out eventId keeps this default and reacts to clicks.
    EventTriggerType eventId = EventTriggerType::PointerClick;
    Wiring callback;

    static void Describe(Schema<EventTriggerEntry>& schema);
};

// Each handler below only adds the matching kind and hands over to Fire, so a new event needs an
// interface, an enum value and a forwarding line that agree. The interfaces are implemented
// whether or not an entry is wired for them, and OnEvent is raised even when the entries are
// empty.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public IMoveHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    static void Describe(Schema<EventTrigger>& schema);

    // Refers to the live list, not a copy, so a caller should not hold on to an element across a
    // change of the entries.
    const std::vector<EventTriggerEntry>& Entries() const noexcept { return _entries; }

    /// Raised with every event the object gets, before the wired entries.
    Event<EventTriggerType, BaseEventData&> OnEvent;

    // The data reaches OnEvent as BaseEventData, so a listener tells from the kind what it really
    // is: PointerEventData for the pointer, drag, drop and scroll handlers.
    void OnPointerEnter(PointerEventData& data) override { Fire(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Fire(EventTriggerType::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Fire(EventTriggerType::Drop, data); }
    void OnScroll(PointerEventData& data) override { Fire(EventTriggerType::Scroll, data); }
    void OnSelect(BaseEventData& data) override { Fire(EventTriggerType::Select, data); }
    void OnDeselect(BaseEventData& data) override { Fire(EventTriggerType::Deselect, data); }
    // The one kind that carries AxisEventData; select, deselect, submit and cancel pass plain
    // BaseEventData.
    void OnMove(AxisEventData& data) override { Fire(EventTriggerType::Move, data); }
    void OnSubmit(BaseEventData& data) override { Fire(EventTriggerType::Submit, data); }
    void OnCancel(BaseEventData& data) override { Fire(EventTriggerType::Cancel, data); }

private:
    void Fire(EventTriggerType type, BaseEventData& data);

    // Order matters: with entries for PointerDown, PointerUp and PointerDown, a press calls the
    // first and then the third.
    std::vector<EventTriggerEntry> _entries;
};

} // namespace engine
