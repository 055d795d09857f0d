#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/touch/on_screen_buttons.h>

namespace game::ui {

namespace {

bool IsActive(const engine::Ref<engine::RectTransform>& panel) {
    const engine::RectTransform* rect = panel.TryGet();
    return rect && rect->Object().ActiveSelf();
}

/// Deactivates the panel; true when it was open.
bool Close(const engine::Ref<engine::RectTransform>& panel) {
    if (!IsActive(panel)) return false;
    panel->Object().SetActive(false);
    return true;
}

} // namespace

void KitchenUIManager::Describe(engine::Schema<KitchenUIManager>& schema) {
    schema.Field("_upgradeScreen", &KitchenUIManager::_upgradeScreen);
    schema.Field("_levelSelectionPanel", &KitchenUIManager::_levelSelectionPanel);
    schema.Field("_mobileVirtualInteractButton", &KitchenUIManager::_mobileVirtualInteractButton);
    schema.Operation("ToggleUpgradesPanel", &KitchenUIManager::ToggleUpgradesPanel);
    schema.Operation("ToggleLevelSelectPanel", &KitchenUIManager::ToggleLevelSelectPanel);
    schema.Operation("TryClosingUpgradePanel", &KitchenUIManager::TryClosingUpgradePanel);
    schema.Operation("TryClosingLevelSelectPanel", &KitchenUIManager::TryClosingLevelSelectPanel);
}

bool KitchenUIManager::IsUpgradeScreenActive() const {
    return IsActive(_upgradeScreen);
}
bool KitchenUIManager::IsLevelSelectPanelActive() const {
    return IsActive(_levelSelectionPanel);
}

MobileVirtualInteractButton* KitchenUIManager::MobileVirtualInteractButton() const noexcept {
    return _mobileVirtualInteractButton.TryGet();
}

void KitchenUIManager::SetInputDisablingCounter(std::uint32_t counter) {
    // A decrement below 0 wraps to the largest value: it means "no reason left".
    _inputDisablingCounter = counter == UINT32_MAX ? 0 : counter;
    if (flow::InputListener* input = flow::InputListener::Instance())
        input->SetEnabled(_inputDisablingCounter == 0);
}

void KitchenUIManager::ToggleUpgradesPanel() {
    TogglePanel(_upgradeScreen, _lastUpgradeScreenToggleTime, true);
}
void KitchenUIManager::ToggleLevelSelectPanel() {
    TogglePanel(_levelSelectionPanel, _lastLevelSelectToggleTime, false);
}

void KitchenUIManager::TryClosingUpgradePanel() {
    if (CanClose(_upgradeScreen, _lastUpgradeScreenToggleTime)) ToggleUpgradesPanel();
}
void KitchenUIManager::TryClosingLevelSelectPanel() {
    if (CanClose(_levelSelectionPanel, _lastLevelSelectToggleTime)) ToggleLevelSelectPanel();
}

bool KitchenUIManager::CanClose(const engine::Ref<engine::RectTransform>& panel, float lastToggleTime) {
    return IsActive(panel) && engine::Time::GameTime() > lastToggleTime + TOGGLE_DEBOUNCE;
}

bool KitchenUIManager::TogglePanel(const engine::Ref<engine::RectTransform>& panel, float& lastToggleTime,
                                   bool isUpgradeScreen) {
    engine::RectTransform* rect = panel.TryGet();
    if (!rect) return false;
    // Requests over the pause menu or the task popup are dropped, not queued.
    if (PauseMenu::IsOpenNow() || progression::TaskFlowController::IsTaskPanelOpenNow()) return false;
    const float now = engine::Time::GameTime();
    if (now < lastToggleTime + TOGGLE_DEBOUNCE) return false;

    const bool open = !rect->Object().ActiveSelf();
    // A popup sequence that has started shows its window only at a later frame (after its waits),
    // and would then come up over the panel: until it is over, panels stay shut.
    if (open && progression::TaskFlowController::IsPopupBusyNow()) return false;
    rect->Object().SetActive(open);
    SetInputDisablingCounter(open ? _inputDisablingCounter + 1 : _inputDisablingCounter - 1);
    if (isUpgradeScreen && !open) OnUpgradeScreenClosed.Raise();
    lastToggleTime = now;
    return true;
}

void KitchenUIManager::ReturnToTheKitchen() {
    Close(_upgradeScreen);
    Close(_levelSelectionPanel);
    SetInputDisablingCounter(0);
    OnUpgradeScreenClosed.Raise();
}

void KitchenUIManager::OnRunStarted() {
    // Each panel that the run closes gives back its reason, or the count would stay above 0 and
    // the next popup of the run would leave the input off for good.
    std::uint32_t closed = 0;
    if (Close(_upgradeScreen)) ++closed;
    if (Close(_levelSelectionPanel)) ++closed;
    if (closed == 0) return;
    SetInputDisablingCounter(_inputDisablingCounter > closed ? _inputDisablingCounter - closed : 0);
}

void KitchenUIManager::OnStart() {
    ReturnToTheKitchen();
    flow::GameManager::OnGameplayScreenClosed.Add(this, &KitchenUIManager::ReturnToTheKitchen);
    flow::RunManager::OnRunStarted.Add(this, &KitchenUIManager::OnRunStarted);
    PrewarmUpgradeScreen();
}

void KitchenUIManager::PrewarmUpgradeScreen() {
    const engine::RectTransform* screen = _upgradeScreen.TryGet();
    if (!screen) return;
    // The screen is closed now, so it is looked for among inactive objects too.
    if (auto* tree =
            screen->Object().GetComponentInChildren<progression::SkillTree>(engine::Include::Inactive))
        tree->PrewarmAsync(DestructionToken()).Forget();
}

void KitchenUIManager::OnUpdate() {
    // E is also the interaction key; the debounce keeps the press that opened a panel through a
    // station in this same frame from closing it again.
    if (!engine::InputSystem::Current().WasKeyPressedThisFrame(engine::Key::E)) return;
    TryClosingUpgradePanel();
    TryClosingLevelSelectPanel();
}

void KitchenUIManager::OnDestroy() {
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &KitchenUIManager::ReturnToTheKitchen);
    flow::RunManager::OnRunStarted.Remove(this, &KitchenUIManager::OnRunStarted);
}

} // namespace game::ui
