#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/tasks/waits.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace game::ui {

void PopupManager::Describe(engine::Schema<PopupManager>& /*schema*/) {}

void PopupManager::OnCreate() {
    s_instance = engine::Ref<PopupManager>(this);
    Object().SetActive(false);
}

void PopupManager::OnDestroy() {
    if (_cts) _cts->Dispose();
}

engine::Task<engine::Ref<TutorialWindow>> PopupManager::QueuePopup(engine::Ref<const TutorialData> tutorial,
                                                                   engine::CancellationToken token) {
    const TutorialData* data = tutorial.TryGet();
    if (!data || !data->Window()) {
        engine::Log::Warning("PopupManager.QueuePopup was called without a valid tutorial window.", *this);
        co_return engine::Ref<TutorialWindow>();
    }
    if (_active) {
        _queue.push_back(tutorial);
        co_await engine::WaitUntil(
            [this, tutorial] {
                const TutorialWindow* shown = Active();
                return shown && shown->View() == tutorial.TryGet();
            },
            token);
        co_return _active;
    }
    SetPopupImmediate(data);
    co_return _active;
}

void PopupManager::SetPopupImmediate(const TutorialData* tutorial) {
    if (!tutorial || !tutorial->Window()) return;
    // Made and bound while asleep, so that it wakes once, with its text. The manager is still
    // awake when the next of a queue shows: an active template would be enabled inside the
    // instantiation and then again below (its intro and sound twice).
    Object().SetActive(false);
    TutorialWindow& window = engine::Instantiate(tutorial->Window(), engine::Placement::Under(Transform()));
    window.Object().SetActive(false);
    window.SetView(tutorial);
    _active = engine::Ref<TutorialWindow>(&window);

    foundation::TryCancel(_cts);
    Object().SetActive(true);
    window.Object().SetActive(true);
    WaitForWindowClosed(_active, foundation::GetCancellationTokenSource(*this, _cts)).Forget();
}

engine::Task<> PopupManager::WaitForWindowClosed(engine::Ref<TutorialWindow> window,
                                                 engine::CancellationToken token) {
    co_await engine::WaitWhile(
        [window] {
            const TutorialWindow* live = window.TryGet();
            return live && live->Object().ActiveSelf();
        },
        token);
    if (TutorialWindow* live = window.TryGet()) engine::Destroy(live->Object());
    // Forgotten at once: the window dies only at the end of the frame, and a tutorial asked for
    // before then must show rather than queue behind it.
    _active = {};
    if (_queue.empty()) {
        Object().SetActive(false);
        co_return;
    }
    const engine::Ref<const TutorialData> next = _queue.front();
    _queue.pop_front();
    SetPopupImmediate(next.TryGet());
    if (!_active) Object().SetActive(false);
}

} // namespace game::ui
