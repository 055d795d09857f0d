// PopupManager: shows one tutorial window at a time and queues the rest, first
// in, first out. A window is made from its tutorial's template as a child of
// the manager, bound while still inactive, then shown; once its object is
// deactivated (dismissed) the manager destroys it and shows the next, or
// deactivates its own object when the queue is empty. Duplicates are not
// removed: a tutorial queued twice shows twice.
//
// The manager's object is inactive while nothing shows: it deactivates itself
// when it is made, so it belongs on an object of its own under an always-active
// canvas. The manager made last is the Instance.
#pragma once

#include <deque>
#include <optional>

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::ui {

class PopupManager final : public engine::Component {
public:
    static void Describe(engine::Schema<PopupManager>& schema);

    /// The manager made last, or nullptr.
    static PopupManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// The window shown now, or nullptr.
    TutorialWindow* Active() const noexcept { return _active.TryGet(); }

    /// Shows the tutorial, or queues it behind the window shown now and waits until its turn;
    /// gives the window that shows it. Without a tutorial or a window template it warns and
    /// gives none.
    engine::Task<engine::Ref<TutorialWindow>> QueuePopup(engine::Ref<const TutorialData> tutorial,
                                                         engine::CancellationToken token);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Makes the tutorial's window and shows it; nothing without a tutorial or template.
    void SetPopupImmediate(const TutorialData* tutorial);
    /// Waits while the window shows, destroys it, then shows the next or hides the manager.
    engine::Task<> WaitForWindowClosed(engine::Ref<TutorialWindow> window, engine::CancellationToken token);

    std::deque<engine::Ref<const TutorialData>> _queue;
    std::optional<foundation::ChildCancellationTokenSource> _cts;
    engine::Ref<TutorialWindow> _active;

    inline static engine::Static<engine::Ref<PopupManager>> s_instance;
};

} // namespace game::ui
