#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <game/effects/outline/jump_flood_outline_feature.h>
#include <game/effects/outline/renderer_feature_lookup.h>
#include <game/flow/input/input_cache_extensions.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/ui/menus/invoke_cancel_button_on_back_input.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/tooltip/tooltip_controller.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace game::ui {

namespace {

bool IsRoundInProgress() {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run && run->RoundInProgress();
}

/// The outline of targets is off while the game is paused.
void SetOutlineActive(bool active) {
    using effects::JumpFloodOutlineFeature;
    if (JumpFloodOutlineFeature* outline =
            effects::RendererFeatureLookup::ResolveActive<JumpFloodOutlineFeature>(nullptr))
        outline->SetActive(active);
}

} // namespace

void PauseMenu::Describe(engine::Schema<PauseMenu>& schema) {
    schema.Field("_pauseMenu", &PauseMenu::_pauseMenu).Required();
    schema.Field("_endLevelButton", &PauseMenu::_endLevelButton);
    schema.Operation("TogglePause", &PauseMenu::TogglePause);
    schema.Operation("BackButtonCallback", &PauseMenu::BackButtonCallback);
    schema.Operation("EndLevelButtonCallback", &PauseMenu::EndLevelButtonCallback);
}

void PauseMenu::OnCreate() {
    if (PauseMenu* first = Instance(); first && first != this) {
        engine::Destroy(*this);
        return;
    }
    s_instance = engine::Ref<PauseMenu>(this);

    _input = flow::InputListener::Instance();
    if (flow::InputListener* input = _input.TryGet()) {
        _pauseAction = engine::Ref<engine::InputAction>(&input->UI().Pause());
        _pauseAction->Performed.Add(this, &PauseMenu::OnPauseInput);
    } else {
        engine::Log::Warning("No input hub when the pause menu was made: only its buttons work.", *this);
    }
    // Off until the authored wiring turns it on, so that its enable and disable handlers do not run
    // at the start.
    SetEnabled(false);
}

void PauseMenu::OnEnable() {
    if (flow::InputListener* input = _input.TryGet()) flow::InputCacheExtensions::Disable(input->Player());
    OnOpenMenu.Raise();
}

void PauseMenu::OnDisable() {
    if (flow::InputListener* input = _input.TryGet()) flow::InputCacheExtensions::Enable(input->Player());
    if (TooltipController* tooltip = TooltipController::Instance()) tooltip->Hide();
    OnCloseMenu.Raise();
}

void PauseMenu::OnDestroy() {
    if (engine::InputAction* pause = _pauseAction.TryGet())
        pause->Performed.Remove(this, &PauseMenu::OnPauseInput);
    // A duplicate that destroys itself leaves the first menu's outline as it is.
    if (Instance() == this) SetOutlineActive(true);
}

void PauseMenu::OnPauseInput(const engine::InputActionContext& /*context*/) {
    // A dialog open inside the menu (its settings screen) answers the back input itself: the press
    // takes the player back to the menu, not out of it with the dialog left open behind.
    const engine::SceneObject* panel = _pauseMenu.TryGet();
    if (panel && panel->ActiveInHierarchy()) {
        const auto* dialog = panel->GetComponentInChildren<InvokeCancelButtonOnBackInput>();
        if (dialog && dialog->IsActiveAndEnabled()) return;
    }
    TogglePause();
}

void PauseMenu::TogglePause() {
    engine::SceneObject* panel = _pauseMenu.TryGet();
    // Activity in the hierarchy, not the object's own flag: a menu under a hidden canvas must not
    // freeze the game with a panel nobody sees.
    if (!panel || !Object().ActiveInHierarchy()) return;
    // The task popup must be answered first.
    if (progression::TaskFlowController::IsTaskPanelOpenNow()) return;
    // One press closes one panel, and only a press with nothing to close pauses.
    if (TryClosingCurrentlyActivePanel()) return;

    const bool open = !panel->ActiveSelf();
    panel->SetActive(open);
    if (engine::SceneObject* endLevel = _endLevelButton.TryGet()) endLevel->SetActive(IsRoundInProgress());
    engine::Time::SetScale(open ? 0.f : 1.f);
    SetOutlineActive(!open);
}

bool PauseMenu::TryClosingCurrentlyActivePanel() {
    // True also when a kitchen panel's debounce kept it open this time: the press is spent.
    if (KitchenUIManager* kitchen = KitchenUIManager::Instance()) {
        if (kitchen->IsUpgradeScreenActive()) {
            kitchen->TryClosingUpgradePanel();
            return true;
        }
        if (kitchen->IsLevelSelectPanelActive()) {
            kitchen->TryClosingLevelSelectPanel();
            return true;
        }
    }
    if (kitchen::RecipeSelector* book = kitchen::RecipeSelector::Instance(); book && book->IsOpen()) {
        book->ForceClosePanel();
        return true;
    }
    if (PopupManager* tutorials = PopupManager::Instance()) {
        if (TutorialWindow* window = tutorials->Active()) {
            window->CloseTutorial();
            return true;
        }
    }
    return false;
}

void PauseMenu::EndLevelButtonCallback() {
    flow::RunManager* run = flow::RunManager::Instance();
    if (!run || !run->RoundInProgress()) return;
    run->EndRunExternal();
    TogglePause();
}

namespace PauseMenuExtensions {

engine::Task<> WaitUntillClose(engine::Ref<PauseMenu> menu, engine::CancellationToken token) {
    // Polled on the frame's update, which also runs while the game is paused.
    co_await engine::WaitUntil(
        [menu] {
            const PauseMenu* live = menu.TryGet();
            return !live || !live->IsOpen();
        },
        token);
}

} // namespace PauseMenuExtensions

} // namespace game::ui
