/*
 * Keeps the chosen biome's index in step with a row of toggles and decides when a press outside
 * may close the panel. Choices arrive through OnBiomeSelected from a toggle, or through
 * SelectBiomeToggle from code; both end in a refreshed preview. Close requests come from the
 * update poll and from the Click action, and both must pass CanCloseFromDirectInput first. Its
 * time lock counts from OnEnable, so each opening starts it anew.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/tween_steps.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/controls/toggle_group.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/biome_selection_toggle.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/widgets/ui_panel_outside_press_utility.h>

namespace game::flow {

namespace {

/// Actuation at which a Click reads as pressed.
constexpr float PRESSED = 0.5f;

} // namespace

void BiomeSelection::Describe(engine::Schema<BiomeSelection>& schema) {
    schema.Field("_biomeSelectionToggles", &BiomeSelection::_biomeSelectionToggles);
    schema.Field("_biomePreviewImage", &BiomeSelection::_biomePreviewImage);
    schema.Field("_enemyPreviewSlots", &BiomeSelection::_enemyPreviewSlots);
    schema.Field("_hiddenEnemyIconColor", &BiomeSelection::_hiddenEnemyIconColor);
    schema.Field("_hiddenEnemyName", &BiomeSelection::_hiddenEnemyName);
    schema.Field("_selectionBounds", &BiomeSelection::_selectionBounds);
    schema.Field("_selectionCanvas", &BiomeSelection::_selectionCanvas);
    schema.Field("_appearFeedback", &BiomeSelection::_appearFeedback);
    // A share of the scale step's duration, hence 0 to 1: the lock outlasts the step only when the
    // grace period is the longer of the two.
    schema.Field("_closeUnlockAnimationProgress", &BiomeSelection::_closeUnlockAnimationProgress)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Operation("ForceClosePanel", &BiomeSelection::ForceClosePanel);
}

void BiomeSelection::OnCreate() {
    // Authored references win; only unset ones are looked up, on the object itself, its parents or
    // its named child.
    if (_selectionBounds.IsUnset())
        _selectionBounds = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (_selectionCanvas.IsUnset())
        _selectionCanvas = engine::Ref<engine::Canvas>(
            Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive));
    if (_appearFeedback.IsUnset()) {
        if (const engine::SceneObject* child = Object().FindChild(APPEAR_FEEDBACK_CHILD))
            _appearFeedback =
                engine::Ref<engine::FeedbackPlayer>(child->GetComponent<engine::FeedbackPlayer>());
    }
    EnsurePreviewUi();
}

void BiomeSelection::OnEnable() {
    GameManager::OnGameplayScreenClosed.Add(this, &BiomeSelection::RefreshPreview);
    // Without a hub at this moment no click is followed until the next enable, and closing by a
    // press rests on the poll in OnUpdate.
    if (InputListener* hub = InputListener::Instance()) {
        engine::InputAction& click = hub->UI().Click();
        click.Performed.Add(this, &BiomeSelection::OnClick);
        _click = engine::Ref<engine::InputAction>(&click);
    }
    _panelOpenedAtTime = engine::Time::RealTime();
    // Screen-closed events were not followed while disabled, so the preview is brought up to date
    // here.
    RefreshPreview();
}

void BiomeSelection::OnDisable() {
    GameManager::OnGameplayScreenClosed.Remove(this, &BiomeSelection::RefreshPreview);
    // Removes the handler from the action it was added to, without asking the hub again, which may
    // be gone by now.
    if (engine::InputAction* click = _click.TryGet()) click->Performed.Remove(this, &BiomeSelection::OnClick);
    _click = {};
}

// The choice.

bool BiomeSelection::IsSelectable(std::int32_t biomeIndex) const {
    if (biomeIndex < 0) return false;
    const GameManager* game = GameManager::Instance();
    return !game || biomeIndex < game->BiomesConfig().Count();
}

bool BiomeSelection::IsRunUnderWay() {
    const RunManager* run = RunManager::Instance();
    // Leaving the dungeon and changing rooms are tested apart from the round itself, so the
    // selection stays locked in those phases too.
    return run && (run->RoundInProgress() || run->IsExitingDungeon() || run->IsTransitioningRoom());
}

// The count of completed biomes doubles as the highest open index: a count of 2 opens biomes 0, 1
// and 2. It is not limited to the biome list, so a caller must check it before using it as an
// index.
std::int32_t BiomeSelection::GetHighestUnlockedBiomeIndex() const {
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    return save ? save->data.biomesCompleted : 0;
}

void BiomeSelection::UpdateButtons() {
    const std::int32_t completed = GetHighestUnlockedBiomeIndex();
    for (std::size_t i = 0; i < _biomeSelectionToggles.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (ui::BiomeSelectionToggle* toggle = _biomeSelectionToggles[i].TryGet())
            toggle->UpdateButton(index, completed >= index, this);
    }
    SelectMostRecentlyUnlockedBiome();
    RefreshPreview();
}

void BiomeSelection::SelectMostRecentlyUnlockedBiome() {
    const std::int32_t completed = GetHighestUnlockedBiomeIndex();
    std::int32_t highest = 0;
    // Searches down from the last toggle and stops at the first open one. With 4 toggles, 3 biomes
    // and a count of 5, index 3 fails IsSelectable and 2 is taken. Index 0 is the untested
    // fallback, which a new save with a count of 0 gets.
    for (std::int32_t i = static_cast<std::int32_t>(_biomeSelectionToggles.size()) - 1; i > 0; --i) {
        if (completed >= i && IsSelectable(i)) {
            highest = i;
            break;
        }
    }
    SelectBiomeToggle(highest);
}

void BiomeSelection::SelectBiomeToggle(std::int32_t biomeIndex) {
    // An index outside the list falls back to the standing selection, so the toggles are still
    // brought in line with it.
    if (!IsSelectable(biomeIndex)) biomeIndex = _selectedBiome;

    // The first group found stands for the whole row: the permission to switch off is changed on
    // that one alone.
    engine::ToggleGroup* group = nullptr;
    for (const engine::Ref<ui::BiomeSelectionToggle>& item : _biomeSelectionToggles) {
        const ui::BiomeSelectionToggle* toggle = item.TryGet();
        if (toggle && toggle->Toggle() && (group = toggle->Toggle()->Group())) break;
    }
    // Every toggle goes off for a moment, which the group allows only while it is told so.
    const bool allowedOff = group && group->AllowSwitchOff();
    if (group) group->SetAllowSwitchOff(true);
    // The silent setter matters: a reported change would come back as a new choice while the
    // toggles are only being rearranged.
    for (const engine::Ref<ui::BiomeSelectionToggle>& item : _biomeSelectionToggles) {
        if (ui::BiomeSelectionToggle* toggle = item.TryGet()) toggle->SetIsOnWithoutNotify(false);
    }
    if (group) group->SetAllowSwitchOff(allowedOff);
    // The toggle list and the biome list can differ in length. A biome without a toggle is still
    // selected, with the toggles left off.
    if (biomeIndex >= 0 && static_cast<std::size_t>(biomeIndex) < _biomeSelectionToggles.size()) {
        ui::BiomeSelectionToggle* toggle =
            _biomeSelectionToggles[static_cast<std::size_t>(biomeIndex)].TryGet();
        if (toggle && toggle->Toggle()) toggle->SetIsOnWithoutNotify(true);
    }
    _selectedBiome = biomeIndex;
    RefreshPreview();
}

void BiomeSelection::OnBiomeSelected(std::int32_t biomeIndex) {
    if (IsRunUnderWay() || !IsSelectable(biomeIndex)) {
        // The pressed toggle is on already: put the toggles back as the selection stands.
        SelectBiomeToggle(_selectedBiome);
        return;
    }
    _selectedBiome = biomeIndex;
    RefreshPreview();
}

// Closing by a press outside.

float BiomeSelection::GetCloseLockDuration() const {
    // Ties the lock to the first scale step of the opening animation. At a progress of 0.8, a step
    // of 0.5 s locks for 0.4 s, while a step of 0.1 s gives 0.08 s and is raised to the 0.1 s
    // grace period. Without a player or a scale step the grace period applies.
    const engine::FeedbackPlayer* appear = _appearFeedback.TryGet();
    if (!appear) return CloseInputGracePeriod;
    for (std::size_t i = 0; i < appear->Steps().Count(); ++i) {
        if (const auto* scale = dynamic_cast<const engine::ScaleStep*>(&appear->Steps().At(i)))
            return std::max(CloseInputGracePeriod, scale->Duration() * _closeUnlockAnimationProgress);
    }
    return CloseInputGracePeriod;
}

bool BiomeSelection::CanCloseFromDirectInput() const {
    if (!Object().ActiveInHierarchy()) return false;
    // A time exactly equal to the lock still counts as locked.
    if (!(engine::Time::RealTime() - _panelOpenedAtTime > GetCloseLockDuration())) return false;
    return !ui::PauseMenu::IsOpenNow();
}

void BiomeSelection::OnUpdate() {
    if (CanCloseFromDirectInput() && ui::UIPanelOutsidePressUtility::ShouldCloseFromDirectInput(
                                         _selectionBounds.TryGet(), _selectionCanvas.TryGet(), &Transform()))
        ForceClosePanel();
}

void BiomeSelection::OnClick(const engine::InputActionContext& context) {
    // The action also performs on a release, which reads below 0.5 and must not close the panel.
    if (context.ReadFloat() < PRESSED || !CanCloseFromDirectInput()) return;
    if (ui::UIPanelOutsidePressUtility::ShouldCloseForCurrentPointer(_selectionBounds.TryGet(),
                                                                     _selectionCanvas.TryGet(), &Transform()))
        ForceClosePanel();
}

void BiomeSelection::ForceClosePanel() {
    ui::KitchenUIManager* kitchen = ui::KitchenUIManager::Instance();
    // While the kitchen manager reports the panel as active, the request goes through it.
    // Otherwise the object is deactivated directly, which also ends the subscriptions through
    // OnDisable.
    if (kitchen && kitchen->IsLevelSelectPanelActive()) {
        kitchen->TryClosingLevelSelectPanel();
    } else {
        Object().SetActive(false);
    }
}

} // namespace game::flow
