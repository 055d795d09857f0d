/*
 * Links the resettable statics into a list, newest first: constructors push at the head,
 * destructors unlink, and ResetAll() walks it.
 */
#include <engine/core/static_state.h>

namespace engine {
namespace {

StaticResettable*& Head() {
    // Function-local, so it is ready for the first static that registers, whatever the
    // initialisation order.
    static StaticResettable* head = nullptr;
    return head;
}

} // namespace

StaticResettable::StaticResettable() noexcept
    : _next(Head()) {
    if (_next) _next->_previous = this;
    Head() = this;
}

StaticResettable::~StaticResettable() {
    if (_previous) _previous->_next = _next;
    if (_next) _next->_previous = _previous;
    if (Head() == this) Head() = _next;
}

void StaticResettable::ResetAll() {
    for (StaticResettable* item = Head(); item; item = item->_next)
        item->ResetStatic();
}

} // namespace engine
