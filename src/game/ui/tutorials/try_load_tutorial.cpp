/*
 * Shows a tutorial when the game is free for it and records it as seen once the player dismisses
 * it. The three entry points differ in their checks but all end in LoadTutorialAsync, which waits
 * for a free moment, queues the window with PopupManager, watches it until it is gone, and then
 * marks the save. The tasks are forgotten, so callers do not learn the outcome.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/tasks/waits.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/try_load_tutorial.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace game::ui {

void TryLoadTutorial::Describe(engine::Schema<TryLoadTutorial>& schema) {
    schema.Field("_tutorial", &TryLoadTutorial::_tutorial).Required();
    schema.Operation("LoadTutorial", &TryLoadTutorial::LoadTutorial);
}

bool TryLoadTutorial::IsSeen(const TutorialData* tutorial) {
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    // Without a save handler nothing counts as seen, so the tutorial shows.
    return tutorial && save && model::SaveDataExtensions::GetSeenTutorial(save->data, tutorial->Name());
}

bool TryLoadTutorial::MayShowNow() {
    if (!PopupManager::Instance()) return false;
    const progression::TaskFlowController* tasks = progression::TaskFlowController::Instance();
    // A missing task controller does not block; a missing popup manager, checked above, does.
    if (tasks && tasks->IsPopupBusy()) return false;
    return !PauseMenu::IsOpenNow();
}

bool TryLoadTutorial::ShouldLoadTutorial() const {
    return !IsSeen(_tutorial.TryGet());
}

void TryLoadTutorial::OnStart() {
    // The component is destroyed right after the task starts, while the task may still be waiting.
    // The tutorial is therefore passed by value, and LoadTutorialAsync must not touch members.
    if (ShouldLoadTutorial()) LoadTutorialAsync(_tutorial, {}).Forget();
    engine::Destroy(*this);
}

void TryLoadTutorial::LoadTutorial() {
    // No seen check here: calling the operation shows the tutorial even if the save already has
    // it.
    LoadTutorialAsync(_tutorial, {}).Forget();
}

void TryLoadTutorial::LoadTutorialOnce(engine::Ref<const TutorialData> tutorial,
                                       engine::CancellationToken token) {
    if (!tutorial || IsSeen(tutorial.TryGet())) return;
    LoadTutorialAsync(tutorial, std::move(token)).Forget();
}

engine::Task<> TryLoadTutorial::LoadTutorialAsync(engine::Ref<const TutorialData> tutorial,
                                                  engine::CancellationToken token) {
    const TutorialData* data = tutorial.TryGet();
    if (!data) co_return;
    if (!data->Window()) {
        // Said now rather than at the first free moment: the asset is broken for good.
        engine::Log::Warning("PopupManager.QueuePopup was called without a valid tutorial window.", *data);
        co_return;
    }
    // Copied before the first wait, since the tutorial may be unloaded by the time its name is
    // written to the save.
    const std::string name = data->Name();

    // The wait ends only once a manager exists, and the next line dereferences it unchecked, so
    // nothing that suspends may come between them.
    co_await engine::WaitUntil([] { return MayShowNow(); }, token);
    const engine::Ref<TutorialWindow> window = co_await PopupManager::Instance()->QueuePopup(tutorial, token);
    if (!window) co_return;

    // Read while the window lives: once it is gone nothing tells a dismissal from a window that
    // died with its scene or its manager.
    bool dismissed = false;
    // Ends when the window is gone, leaving the last reading taken while it lived. Dismissed and
    // then destroyed by PopupManager leaves true, and the tutorial is marked; destroyed with its
    // scene while still open leaves false, and it can show again.
    co_await engine::WaitUntil(
        [window, &dismissed] {
            const TutorialWindow* live = window.TryGet();
            if (!live) return true;
            dismissed = live->Dismissed();
            return false;
        },
        token);
    if (!dismissed) co_return;
    // Fetched only after the waits, so the mark goes to the handler that is current now; without
    // one, nothing is recorded.
    if (model::SaveDataHandler* save = model::SaveDataHandler::Instance())
        model::SaveDataExtensions::SetSeenTutorial(save->data, name);
}

} // namespace game::ui
