/*
 * Passes an event to code listeners first, then to the matching wired entries in order.
 */
#include <engine/ui/controls/event_trigger.h>

namespace engine {

void EventTriggerEntry::Describe(Schema<EventTriggerEntry>& schema) {
    schema.Field("eventId", &EventTriggerEntry::eventId);
    schema.Field("callback", &EventTriggerEntry::callback);
}

void EventTrigger::Describe(Schema<EventTrigger>& schema) {
    schema.Field("entries", &EventTrigger::_entries);
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
    OnEvent.Raise(type, data);
    // By index: a wired call may change the entries.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].eventId == type) {
            // Invokes a copy, because a call that changes the entries could move or destroy the
            // wiring while it runs.
            const Wiring callback = _entries[i].callback;
            callback.Invoke();
        }
    }
}

} // namespace engine
