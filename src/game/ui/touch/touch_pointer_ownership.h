// TouchPointerOwnership: which pointer holds an on-screen stick, shared by
// both sticks. The first press takes the stick; its pointer id and, for a
// finger, its touch id are kept, and the stick counts as one held finger on
// the input hub until it is cleared. A stick holds at most one registration.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <engine/core/math_types.h>
#include <engine/ui/events/event_data.h>

namespace game::ui {

/// The touch id of a finger's event, 0 for the mouse and pens.
std::int32_t GetTouchId(const engine::PointerEventData& data) noexcept;

class TouchPointerOwnership {
public:
    /// No pointer owns the stick.
    static constexpr std::int32_t NoActivePointer = std::numeric_limits<std::int32_t>::min();

    bool HasOwner() const noexcept { return _activePointerId != NoActivePointer; }
    bool Owns(const engine::PointerEventData* data) const noexcept {
        return data && data->pointerId == _activePointerId;
    }
    /// Makes the event's pointer the owner and registers it with the hub.
    void Take(const engine::PointerEventData& data);
    /// No owner; the hub's registration is returned when one was held.
    void ClearActivePointer();

    /// Where the owning finger is now; nullopt when there is nothing to poll (no finger owns the
    /// stick, or no touch screen). `ended` is set when the finger has lifted or is gone.
    struct Poll {
        bool ended = false;
        engine::Vector2 position{0.f};
    };
    std::optional<Poll> PollOwnedTouch() const;

    std::int32_t ActivePointerId() const noexcept { return _activePointerId; }
    std::int32_t ActiveTouchId() const noexcept { return _activeTouchId; }
    bool HoldsRegistration() const noexcept { return _registeredExternalTouchPointer; }

private:
    void RegisterExternalTouchPointer();

    std::int32_t _activePointerId = NoActivePointer;
    std::int32_t _activeTouchId = 0;
    bool _registeredExternalTouchPointer = false;
};

} // namespace game::ui
