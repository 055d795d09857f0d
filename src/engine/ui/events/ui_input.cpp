/*
 * Gathers device reports into per-pointer state that the event system reads once a frame. Changes
 * of the button are kept as flags until EndFrame, so a short click is not lost, while position and
 * button state carry over.
 */
#include <algorithm>
#include <utility>

#include <engine/ui/events/ui_input.h>

namespace engine {

// Skips ended pointers, so an id reused in the same frame gets a fresh entry.
PointerInput& UiInput::Find(std::int32_t id) {
    for (PointerInput& pointer : _pointers) {
        if (pointer.id == id && !pointer.ended) return pointer;
    }
    PointerInput& added = _pointers.emplace_back();
    added.id = id;
    return added;
}

// Unlike Find, this also returns ended pointers; callers check the flag themselves.
const PointerInput* UiInput::FindPointer(std::int32_t id) const noexcept {
    for (const PointerInput& pointer : _pointers) {
        if (pointer.id == id) return &pointer;
    }
    return nullptr;
}

void UiInput::SetPointer(std::int32_t id, Vector2 position, bool pressed, PointerType type,
                         std::int32_t touchId) {
    PointerInput& pointer = Find(id);
    pointer.type = type;
    pointer.touchId = type == PointerType::Touch ? touchId : 0;
    pointer.position = position;
    // Neither flag is cleared here: true then false within one frame leaves both set.
    if (pressed && !pointer.pressed) pointer.pressedThisFrame = true;
    if (!pressed && pointer.pressed) pointer.releasedThisFrame = true;
    pointer.pressed = pressed;
}

void UiInput::EndPointer(std::int32_t id) {
    for (PointerInput& pointer : _pointers) {
        if (pointer.id != id || pointer.ended) continue;
        if (pointer.pressed) pointer.releasedThisFrame = true;
        pointer.pressed = false;
        pointer.ended = true;
    }
}

void UiInput::Scroll(std::int32_t id, Vector2 delta) {
    Find(id).scroll += delta;
}

void UiInput::EndFrame() {
    std::erase_if(_pointers, [](const PointerInput& pointer) { return pointer.ended; });
    for (PointerInput& pointer : _pointers) {
        pointer.pressedThisFrame = false;
        pointer.releasedThisFrame = false;
        pointer.scroll = Vector2{0.f};
    }
}

} // namespace engine
