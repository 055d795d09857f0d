/*
 * Runs the recipe book's life: it binds to the zone, the pot, the input and the scroll view, opens
 * and closes the book, and passes a choice on to the pot. TogglePanel does both the opening and
 * the closing and is raised by the zone's start and end events. Outside presses, clicks and the
 * interact input check CanCloseFromDirectInput and then go through ForceClosePanel, which asks the
 * zone to end. Each opening starts one of three deferred scroll tasks, which turns position
 * tracking back on when it finishes. The scrolling methods share the scroll flags and the button
 * list, and work out rows from the order of that list.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/input/input_action.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/layout/layout_group.h>
#include <engine/ui/rect_transform.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/player/player_stats.h>
#include <game/flow/input/input_listener.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/kitchen_cook.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_category_toggle.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/model/format/number_text.h>
#include <game/model/items/dish_extensions.h>
#include <game/model/items/recipe.h>
#include <game/ui/inventory/cooker_inventory_viewer.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/touch/on_screen_buttons.h>
#include <game/ui/widgets/ui_panel_outside_press_utility.h>

namespace game::kitchen {

// The strings are the keys used in the authored component data, so renaming one breaks content
// that names it. References not marked required may be absent, which is why their users go through
// TryGet and skip the step.
void RecipeSelector::Describe(engine::Schema<RecipeSelector>& schema) {
    schema.Field("_cooker", &RecipeSelector::_cooker);
    schema.Field("_recipeBookCanvas", &RecipeSelector::_recipeBookCanvas).Required();
    schema.Field("_categoryTabs", &RecipeSelector::_categoryTabs);
    schema.Field("_ingredientsView", &RecipeSelector::_ingredientsView);
    schema.Field("_interactionModule", &RecipeSelector::_interactionModule).Required();
    schema.Field("_exclamationMark", &RecipeSelector::_exclamationMark);
    schema.Field("_recipeBookBounds", &RecipeSelector::_recipeBookBounds);
    schema.Field("_scrollRect", &RecipeSelector::_scrollRect);
    schema.Field("_layoutGroup", &RecipeSelector::_layoutGroup);
    schema.Field("_detailRecipeName", &RecipeSelector::_detailRecipeName);
    schema.Field("_detailRecipeImage", &RecipeSelector::_detailRecipeImage);
    schema.Field("_detailRecipePrice", &RecipeSelector::_detailRecipePrice);
    schema.Operation("TogglePanel", &RecipeSelector::TogglePanel);
    schema.Operation("ForceClosePanel", &RecipeSelector::ForceClosePanel);
    schema.Operation("ScrollToGroup", &RecipeSelector::ScrollToGroup);
}

// The canvas's own active flag is the open state and no separate bool is kept, so code that needs
// the old state must read it before calling SetActive. A missing canvas counts as closed.
bool RecipeSelector::IsOpen() const {
    const engine::SceneObject* canvas = _recipeBookCanvas.TryGet();
    return canvas && canvas->ActiveSelf();
}

const model::Recipe* RecipeSelector::CurrentRecipe() const {
    const Cooker* cooker = _cooker.TryGet();
    return cooker ? cooker->CurrentRecipe() : nullptr;
}

// The mark stays until the next opening hides it. OnStart hides it too, so a call made before
// OnStart leaves no mark.
void RecipeSelector::OnNewRecipesUnlocked() {
    if (engine::SceneObject* mark = _exclamationMark.TryGet()) mark->SetActive(true);
}

// ---- Life -----------------------------------------------------------------------------------

void RecipeSelector::OnStart() {
    // Start and end are bound to the same toggle, so the book stays in step with the zone only
    // while the two events alternate.
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnInteractStarted.Add(this, &RecipeSelector::TogglePanel);
        zone->OnInteractEnd.Add(this, &RecipeSelector::TogglePanel);
    }
    // The hub is kept so that OnDestroy removes the handler from the same object it was added to,
    // without asking for the instance again.
    _inputListener = engine::Ref<flow::InputListener>(flow::InputListener::Instance());
    if (flow::InputListener* hub = _inputListener.TryGet())
        hub->InteractStarted.Add(this, &RecipeSelector::OnInteractStarted);
    if (Cooker* cooker = _cooker.TryGet())
        cooker->RecipeChanged.Add(this, &RecipeSelector::OnCookerRecipeChanged);
    PopulateRecipeButtons();
    if (engine::ScrollRect* scroll = _scrollRect.TryGet())
        scroll->OnValueChanged.Add(this, &RecipeSelector::OnScrollValueChanged);
    // The book starts closed however the scene was authored. The canvas is switched off directly
    // because TogglePanel would flip whatever state it finds.
    if (engine::SceneObject* canvas = _recipeBookCanvas.TryGet()) canvas->SetActive(false);
    if (engine::SceneObject* mark = _exclamationMark.TryGet()) mark->SetActive(false);
    if (ui::CookerInventoryViewer* view = _ingredientsView.TryGet()) {
        if (Cooker* cooker = _cooker.TryGet()) view->SetView(*cooker);
    }
    // Without authored bounds, the outside-press test uses the first canvas child that has a
    // RectTransform, and the canvas's own only when no child has one. If child 0 has none and
    // child 1 does, child 1 is taken and the loop ends.
    if (!_recipeBookBounds) {
        if (engine::SceneObject* canvas = _recipeBookCanvas.TryGet()) {
            engine::RectTransform* bounds = nullptr;
            for (std::size_t i = 0; i < canvas->ChildCount() && !bounds; ++i)
                bounds = canvas->Child(i).GetComponent<engine::RectTransform>();
            if (!bounds) bounds = canvas->GetComponent<engine::RectTransform>();
            _recipeBookBounds = engine::Ref<engine::RectTransform>(bounds);
        }
    }
}

// Undoes the subscriptions of OnStart one for one, so an addition there needs its removal here.
// The input actions are bound in OnEnable and released in OnDisable instead.
void RecipeSelector::OnDestroy() {
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnInteractStarted.Remove(this, &RecipeSelector::TogglePanel);
        zone->OnInteractEnd.Remove(this, &RecipeSelector::TogglePanel);
    }
    if (flow::InputListener* hub = _inputListener.TryGet())
        hub->InteractStarted.Remove(this, &RecipeSelector::OnInteractStarted);
    if (Cooker* cooker = _cooker.TryGet())
        cooker->RecipeChanged.Remove(this, &RecipeSelector::OnCookerRecipeChanged);
    if (engine::ScrollRect* scroll = _scrollRect.TryGet())
        scroll->OnValueChanged.Remove(this, &RecipeSelector::OnScrollValueChanged);
}

// Without a hub both action references stay empty, so tab and click input is unbound until the
// next enable, and OnDisable finds nothing to remove.
void RecipeSelector::OnEnable() {
    flow::InputListener* hub = flow::InputListener::Instance();
    if (!hub) return;
    // The action asset outlives the hub: keep the actions themselves to remove from.
    _selectTabAction = engine::Ref<engine::InputAction>(&hub->UI().SelectTab());
    _clickAction = engine::Ref<engine::InputAction>(&hub->UI().Click());
    _selectTabAction.Get().Performed.Add(this, &RecipeSelector::OnSelectTab);
    _clickAction.Get().Performed.Add(this, &RecipeSelector::OnPointerClick);
}

void RecipeSelector::OnDisable() {
    if (engine::InputAction* action = _selectTabAction.TryGet())
        action->Performed.Remove(this, &RecipeSelector::OnSelectTab);
    if (engine::InputAction* action = _clickAction.TryGet())
        action->Performed.Remove(this, &RecipeSelector::OnPointerClick);
    // Emptied so that a later enable that finds no hub does not leave old actions for the next
    // OnDisable to remove from again.
    _selectTabAction = {};
    _clickAction = {};
}

// Relays the pot's changes whoever caused them. The highlight and the details are left alone here;
// they follow clicks and openings.
void RecipeSelector::OnCookerRecipeChanged(const model::Recipe* recipe) {
    RecipeChanged.Raise(recipe);
}

// Rebuilds the list from the grid's children in order. The child index picks the recipe, while the
// scrolling code takes rows and groups from the position in the list, so the two agree only if the
// first 16 children are buttons without gaps. Without a grid the list stays empty.
void RecipeSelector::PopulateRecipeButtons() {
    _recipeButtons.clear();
    const engine::GridLayoutGroup* grid = _layoutGroup.TryGet();
    if (!grid) return;
    const KitchenManager* kitchen = KitchenManager::Instance();
    // Without a kitchen manager the span is empty, so no button is initialized here.
    const auto recipes = kitchen ? kitchen->Recipes() : std::span<const engine::Ref<const model::Recipe>>();
    const engine::SceneObject& parent = grid->Object();
    for (std::size_t i = 0; i < static_cast<std::size_t>(TotalRecipes) && i < parent.ChildCount(); ++i) {
        RecipeSelectionButton* button = parent.Child(i).GetComponent<RecipeSelectionButton>();
        if (!button) continue;
        // Buttons beyond the list keep their authored recipe.
        if (i < recipes.size()) button->Initialize(recipes[i].TryGet());
        _recipeButtons.emplace_back(button);
    }
}

// ---- Opening and closing --------------------------------------------------------------------

void RecipeSelector::SetCookInputEnabled(bool enabled) {
    if (combat::PlayerKitchenController* cook = KitchenCook()) cook->PlayerMovement().SetEnabled(enabled);
    // On touch, the interact button would otherwise reach the book's buttons and zones through it.
    const ui::KitchenUIManager* panels = ui::KitchenUIManager::Instance();
    const ui::MobileVirtualInteractButton* button = panels ? panels->MobileVirtualInteractButton() : nullptr;
    if (engine::EventTrigger* trigger = button ? button->EventTrigger() : nullptr)
        trigger->SetEnabled(enabled);
}

// Closing saves the scroll offset, frees the cook, hides the canvas and returns early; opening
// runs on to fill the book and start its deferred scroll. The state is read once at the top
// because SetActive further down changes what IsOpen reports.
void RecipeSelector::TogglePanel() {
    const bool wasOpen = IsOpen();
    bool autoCenter = false;
    Cooker* cooker = _cooker.TryGet();
    if (wasOpen) {
        // Saved before the canvas is switched off. The next opening goes back to this offset if
        // the pot has no recipe by then.
        SaveCurrentScrollPosition();
        // Both flags return to their resting values here too, because the book can be shut before
        // its deferred task reaches FinalizeOpenScrollSetup.
        _shouldAutoFocusCurrentRecipeOnOpen = false;
        _trackScrollPosition = true;
    } else if (cooker) {
        // Asked only on opening; the answer decides whether the current recipe's row is centred or
        // aligned to the top.
        autoCenter = cooker->ConsumePendingRecipeBookAutoCenter();
    }
    // The old state doubles as the new input state: closing passes true and gives control back,
    // opening passes false and takes it away.
    SetCookInputEnabled(wasOpen);
    if (engine::SceneObject* canvas = _recipeBookCanvas.TryGet()) canvas->SetActive(!wasOpen);
    if (wasOpen) return;

    // Tracking is off until the deferred task finishes. Otherwise a scroll callback raised while
    // the layout settles would overwrite the saved offset before it is restored.
    _trackScrollPosition = false;
    const model::Recipe* current = CurrentRecipe();
    _shouldAutoFocusCurrentRecipeOnOpen = current != nullptr;
    _panelOpenedAtTime = engine::Time::RealTime();
    if (cooker) cooker->OnStartRecipeSelection();
    if (ui::CookerInventoryViewer* view = _ingredientsView.TryGet()) view->RebindCurrentRecipe();
    if (engine::SceneObject* mark = _exclamationMark.TryGet()) mark->SetActive(false);
    for (const engine::Ref<RecipeSelectionButton>& button : _recipeButtons)
        if (RecipeSelectionButton* b = button.TryGet()) b->RefreshVisuals();

    // The pot's recipe wins over a saved offset, and with neither the content stays where it is.
    // The highlight is set before the task starts because FinalizeOpenScrollSetup later selects
    // the highlighted button.
    if (current) {
        SetHighlightedRecipeButton(FindButtonForRecipe(current));
        ShowRecipeDetails(current);
        // The recipe travels as a Ref because it is used frames later; should it no longer
        // resolve, ScrollToRecipe gets null and goes to the top.
        ScrollToRecipeDeferred(engine::Ref<const model::Recipe>(current), autoCenter).Forget();
    } else if (_hasSavedScrollPosition) {
        RestoreScrollPositionDeferred().Forget();
    } else {
        FinalizeOpenScrollSetupDeferred().Forget();
    }
}

// The grace period keeps the press that opened the book from shutting it again. Opened at 12.00 s,
// the book ignores a press at 12.05 s and accepts one at 12.20 s.
bool RecipeSelector::CanCloseFromDirectInput() const {
    return IsOpen() && engine::Time::RealTime() - _panelOpenedAtTime > CloseInputGracePeriod &&
           !ui::PauseMenu::IsOpenNow();
}

void RecipeSelector::OnUpdate() {
    if (!CanCloseFromDirectInput()) return;
    // Get needs no null test, since CanCloseFromDirectInput is true only when IsOpen has found the
    // canvas.
    engine::SceneObject& canvas = _recipeBookCanvas.Get();
    if (ui::UIPanelOutsidePressUtility::ShouldCloseFromDirectInput(
            _recipeBookBounds.TryGet(), canvas.GetComponent<engine::Canvas>(), &canvas.Transform()))
        ForceClosePanel();
}

// Only a value above 0.5 counts as a press, so a button's 0 on release is ignored. OnUpdate may
// answer the same press; once one of them has closed the book, the other stops at the IsOpen test.
void RecipeSelector::OnPointerClick(const engine::InputActionContext& context) {
    if (!(context.ReadFloat() > 0.5f) || !CanCloseFromDirectInput()) return;
    engine::SceneObject& canvas = _recipeBookCanvas.Get();
    if (ui::UIPanelOutsidePressUtility::ShouldCloseForCurrentPointer(
            _recipeBookBounds.TryGet(), canvas.GetComponent<engine::Canvas>(), &canvas.Transform()))
        ForceClosePanel();
}

// The queued flag keeps repeated interact events from starting a second task while one is waiting.
void RecipeSelector::OnInteractStarted() {
    if (CanCloseFromDirectInput() && !_closeOnInteractQueued) ClosePanelOnNextFrame().Forget();
}

engine::Task<> RecipeSelector::ClosePanelOnNextFrame() {
    _closeOnInteractQueued = true;
    co_await engine::NextFrame();
    _closeOnInteractQueued = false;
    // Checked again because the wait gives the zone time to shut the book itself, or the pause
    // menu time to open.
    if (CanCloseFromDirectInput()) ForceClosePanel();
}

// Leaves the canvas to TogglePanel, which the zone's end event calls. Hiding it here as well would
// make that event find a closed book and open it again.
void RecipeSelector::ForceClosePanel() {
    if (!IsOpen()) return;
    // The selection is dropped only if OnButtonSelected has reported a button, so that the event
    // system does not keep pointing at a hidden one.
    if (_lastSelectedButton) {
        if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelectedObject(nullptr);
        _lastSelectedButton = {};
    }
    // The zone's end toggles the book shut, under the zone's own debounce.
    if (InteractionModule* zone = _interactionModule.TryGet()) zone->InteractCanceled();
}

// ---- Choosing -------------------------------------------------------------------------------

void RecipeSelector::OnRecipeButtonClicked(RecipeSelectionButton& button, const model::Recipe* recipe) {
    // The highlight and the details are updated even when the pot already has this recipe and
    // SelectRecipe sends nothing.
    SetHighlightedRecipeButton(&button);
    SelectRecipe(recipe);
    ShowRecipeDetails(recipe);
}

// Null is dropped as well, so the book can change the pot's recipe but not clear it.
void RecipeSelector::SelectRecipe(const model::Recipe* recipe) {
    Cooker* cooker = _cooker.TryGet();
    if (cooker && recipe && recipe != cooker->CurrentRecipe()) cooker->SetRecipe(recipe);
}

// A null recipe leaves the details shown before in place.
void RecipeSelector::ShowRecipeDetails(const model::Recipe* recipe) {
    if (!recipe) return;
    if (engine::Text* name = _detailRecipeName.TryGet()) name->SetLocalized(recipe->RecipeName());
    if (engine::Image* image = _detailRecipeImage.TryGet()) image->SetSprite(recipe->Icon());
    if (engine::Text* price = _detailRecipePrice.TryGet()) {
        // The price uses the cooking stats of this moment; a later change of stats shows only
        // after the next call.
        const std::uint64_t value =
            model::DishExtensions::SellingValue(model::Dish(recipe, 0), combat::CurrentStats().cooking);
        price->SetText(model::NumberText::Grouped(value, engine::NumberCulture::Current()));
    }
}

// This keeps at most one button lit: the previous one goes dark unless it is the same button. Null
// just clears the highlight.
void RecipeSelector::SetHighlightedRecipeButton(RecipeSelectionButton* button) {
    if (RecipeSelectionButton* previous = _currentlyHighlightedButton.TryGet();
        previous && previous != button)
        previous->SetHighlight(false);
    _currentlyHighlightedButton = engine::Ref<RecipeSelectionButton>(button);
    if (button) button->SetHighlight(true);
}

// Compares recipes by address and returns the first match if two buttons share one. A null result
// may go straight to SetHighlightedRecipeButton.
RecipeSelectionButton* RecipeSelector::FindButtonForRecipe(const model::Recipe* recipe) const {
    if (!recipe) return nullptr;
    for (const engine::Ref<RecipeSelectionButton>& button : _recipeButtons) {
        RecipeSelectionButton* b = button.TryGet();
        if (b && b->Recipe() == recipe) return b;
    }
    return nullptr;
}

// Remembered for ForceClosePanel; passing null forgets the button.
void RecipeSelector::OnButtonSelected(engine::SceneObject* button) {
    _lastSelectedButton = engine::Ref<engine::SceneObject>(button);
}

} // namespace game::kitchen
