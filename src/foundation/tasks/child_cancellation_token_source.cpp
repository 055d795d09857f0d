/*
 * Hands out cancellation tokens tied to a component's destruction and replaces their source once
 * it is cancelled or disposed. GetCancellationTokenSource reuses a live source, so a restart has
 * to cancel the old one first. The child source owns its link registrations, while the plain
 * source relies on LinkTo for its link.
 */
#include <foundation/tasks/child_cancellation_token_source.h>

namespace foundation {

void ChildCancellationTokenSource::Register(engine::CancellationRegistration registration) {
    // An empty registration has no link to remove later, so it is not stored.
    if (registration.IsRegistered()) _registrations.push_back(std::move(registration));
}

void ChildCancellationTokenSource::Dispose() noexcept {
    DisposeRegistrations();
    CancellationTokenSource::Dispose();
}

// Only the base part is assigned, so the list of links stays in place and keeps its capacity.
void ChildCancellationTokenSource::Renew() {
    // The assignment disposes this source (and so its links) before it takes the new state.
    CancellationTokenSource::operator=(CancellationTokenSource());
}

// Clearing the list makes a repeat harmless: the destructor calls this again after Dispose and
// finds nothing left.
void ChildCancellationTokenSource::DisposeRegistrations() noexcept {
    for (auto it = _registrations.rbegin(); it != _registrations.rend(); ++it)
        it->Dispose();
    _registrations.clear(); // keeps its room for the next links
}

namespace {

template <class Source>
bool IsLive(const std::optional<Source>& field) {
    // The empty field is ruled out first, since the other tests read through it.
    return field && !field->IsDisposed() && !field->IsCancellationRequested();
}

} // namespace

engine::CancellationToken GetCancellationTokenSource(engine::Component& component,
                                                     std::optional<ChildCancellationTokenSource>& field) {
    if (IsLive(field)) return field->Token();
    // Renewing disposes the old source, which removes its link to the component.
    if (field) {
        field->Renew();
    } else {
        field.emplace();
    }
    LinkCancelNoAlloc(component.DestructionToken(), *field);
    return field->Token();
}

engine::CancellationToken GetCancellationTokenSource(engine::Component& component,
                                                     std::optional<engine::CancellationTokenSource>& field) {
    if (IsLive(field)) return field->Token();
    // Destroys the old source before the new one is built in its place.
    field.reset();
    field.emplace();
    field->LinkTo(component.DestructionToken());
    return field->Token();
}

void LinkCancelNoAlloc(const engine::CancellationToken& parent, ChildCancellationTokenSource& child) {
    // The child holds the registration of its own link, so disposing the child also ends the link.
    child.Register(child.RegisterLink(parent));
}

engine::CancellationRegistration LinkCancelNoAlloc(const engine::CancellationToken& parent,
                                                   engine::CancellationTokenSource& source) {
    return source.RegisterLink(parent);
}

void TryCancel(engine::CancellationTokenSource* source) {
    if (source && !source->IsCancellationRequested()) source->Cancel();
}

} // namespace foundation
