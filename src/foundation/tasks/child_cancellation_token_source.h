// Restartable cancellation, one source per component and kind of work:
//
//     std::optional<foundation::ChildCancellationTokenSource> _spawning;
//
//     void Restart() {
//         foundation::TryCancel(_spawning);                              // ends the old work
//         Spawn(foundation::GetCancellationTokenSource(*this, _spawning)).Forget();
//     }
//     void OnDisable() override { foundation::TryCancel(_spawning); }
//
// A source made by GetCancellationTokenSource is cancelled when its component is
// destroyed. Replacing it disposes it, and disposing removes its link to the
// component, so links never pile up; tokens already handed out stay readable (a
// cancelled one stays cancelled). Linking allocates no closure: every link shares
// one callback, with the source's state as its context. A field's source is
// renewed in place, keeping the room of its list of links, so a warm restart
// allocates nothing.
#pragma once

#include <optional>
#include <vector>

#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>

namespace foundation {

/// A cancellation source that keeps the links to its parents and removes them when disposed.
class ChildCancellationTokenSource final : public engine::CancellationTokenSource {
public:
    ChildCancellationTokenSource() = default;
    ChildCancellationTokenSource(ChildCancellationTokenSource&&) noexcept = default;
    ChildCancellationTokenSource& operator=(ChildCancellationTokenSource&&) noexcept = default;
    ~ChildCancellationTokenSource() override { DisposeRegistrations(); }

    /// Keeps a link to a parent; for LinkCancelNoAlloc.
    void Register(engine::CancellationRegistration registration);
    /// Removes the links, newest first, then lets the source go.
    void Dispose() noexcept override;
    /// Disposes this source and makes it a new, unlinked one in the same place; tokens handed
    /// out before keep the old state.
    void Renew();

private:
    void DisposeRegistrations() noexcept;

    std::vector<engine::CancellationRegistration> _registrations;
};

/// The token of the field's live source, or of a new one linked to the component's
/// destruction and stored in the field (a cancelled or disposed one is disposed first).
engine::CancellationToken GetCancellationTokenSource(engine::Component& component,
                                                     std::optional<ChildCancellationTokenSource>& field);
/// The same with a plain source, which keeps its link to the component until it is disposed.
engine::CancellationToken GetCancellationTokenSource(engine::Component& component,
                                                     std::optional<engine::CancellationTokenSource>& field);

/// Cancelling `parent` cancels `child`; the link lives in the child until it is disposed.
void LinkCancelNoAlloc(const engine::CancellationToken& parent, ChildCancellationTokenSource& child);
/// Cancelling `parent` cancels `source` while the returned registration lives (and the source
/// has not been disposed).
[[nodiscard]] engine::CancellationRegistration LinkCancelNoAlloc(const engine::CancellationToken& parent,
                                                                 engine::CancellationTokenSource& source);

/// Cancels the source unless it is absent or cancelled already.
void TryCancel(engine::CancellationTokenSource* source);

template <class Source>
    requires std::derived_from<Source, engine::CancellationTokenSource>
void TryCancel(std::optional<Source>& field) {
    TryCancel(field ? &*field : nullptr);
}

} // namespace foundation
