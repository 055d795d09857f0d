/*
 * Shows one recipe as a card and passes the player's choice of it to the recipe book. Interact
 * input, pointer clicks and focus moves arrive through separate methods, but all of them pass
 * CanChoose before the book hears of a choice. The lock is worked out from the save whenever the
 * visuals are refreshed, and it reaches the input side through the button's interactable flag.
 * Initialize supplies the recipe and the input listener that OnEnable subscribes to.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/graphics/image.h>
#include <game/flow/input/input_listener.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/model/items/recipe.h>
#include <game/model/save/save_data_handler.h>

namespace game::kitchen {

void RecipeSelectionButton::Describe(engine::Schema<RecipeSelectionButton>& schema) {
    schema.Field("recipe", &RecipeSelectionButton::recipe);
    schema.Field("image", &RecipeSelectionButton::image);
    schema.Field("lockImage", &RecipeSelectionButton::lockImage);
    schema.Field("lockedColor", &RecipeSelectionButton::lockedColor);
    schema.Field("showDishSilhouette", &RecipeSelectionButton::showDishSilhouette);
    schema.Field("showLock", &RecipeSelectionButton::showLock);
    schema.Field("button", &RecipeSelectionButton::button);
    schema.Field("_cooker", &RecipeSelectionButton::_cooker);
    schema.Field("_highlightOverlay", &RecipeSelectionButton::_highlightOverlay);
    schema.Operation("OnPointerClick", &RecipeSelectionButton::OnPointerClick);
}

const model::Recipe* RecipeSelectionButton::Recipe() const noexcept {
    return recipe.TryGet();
}
engine::Button* RecipeSelectionButton::Button() const noexcept {
    return button.TryGet();
}

bool RecipeSelectionButton::IsSelected() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->SelectedObject() == &Object();
}

bool RecipeSelectionButton::IsLocked() const {
    const model::Recipe* shown = Recipe();
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    // Without a save handler the index counts as 0, which leaves only level 1 open. With index 2,
    // level 3 is open because 2 < 2 is false, and level 4 is locked because 2 < 3. A card without
    // a recipe reports unlocked, so RefreshVisuals deals with that case first.
    const std::int32_t unlocked = save ? save->data.latestUnlockedRecipeIndex : 0;
    // The lock follows the level: levels 1 to 16 in list order match the unlock positions.
    return shown && unlocked < shown->RecipeLevel() - 1;
}

void RecipeSelectionButton::Initialize(const model::Recipe* newRecipe) {
    recipe = engine::Ref<const model::Recipe>(newRecipe);
    RefreshVisuals();
    // Only stores the listener; the subscription is made in OnEnable, so interact input reaches
    // the button from the next enable after this call.
    _inputListener = engine::Ref<flow::InputListener>(flow::InputListener::Instance());
}

void RecipeSelectionButton::RefreshVisuals() {
    const model::Recipe* shown = Recipe();
    if (!shown) {
        // A place in the book that no recipe fills yet: an empty card that takes no press.
        if (engine::Image* icon = image.TryGet()) icon->Object().SetActive(false);
        if (engine::Image* lock = lockImage.TryGet()) lock->Object().SetActive(false);
        // Being not interactable also makes CanChoose false, which keeps an empty card from
        // sending the book a null recipe.
        if (engine::Button* control = button.TryGet()) control->SetInteractable(false);
        return;
    }
    const bool locked = IsLocked();
    if (engine::Image* icon = image.TryGet()) {
        icon->Object().SetActive(!locked || showDishSilhouette);
        icon->SetSprite(shown->Icon());
        // The colour is set in both cases, so a card that was tinted while locked turns white once
        // its recipe unlocks.
        icon->SetColor(locked ? lockedColor : engine::Color::White());
    }
    if (engine::Image* lock = lockImage.TryGet()) lock->Object().SetActive(locked && showLock);
    if (engine::Button* control = button.TryGet()) control->SetInteractable(!locked);
}

void RecipeSelectionButton::SetHighlight(bool active) {
    if (engine::SceneObject* overlay = _highlightOverlay.TryGet()) overlay->SetActive(active);
}

void RecipeSelectionButton::OnEnable() {
    // Picks up recipes unlocked while the card was disabled.
    RefreshVisuals();
    const RecipeSelector* book = RecipeSelector::Instance();
    const Cooker* cooker = _cooker.TryGet();
    const model::Recipe* current = cooker ? cooker->CurrentRecipe() : nullptr;
    // Recipes are matched by level, not by pointer, so two recipes of the same level would both
    // count as the current one.
    if (book && book->ShouldAutoFocusCurrentRecipeOnOpen() && Recipe() && current &&
        Recipe()->RecipeLevel() == current->RecipeLevel()) {
        if (engine::EventSystem* events = engine::EventSystem::Current())
            events->SetSelectedObject(&Object());
    }
    // Starts the grace period that CanChoose measures.
    _lastEnableTime = engine::Time::GameTime();
    if (flow::InputListener* hub = _inputListener.TryGet())
        hub->InteractStarted.Add(this, &RecipeSelectionButton::OnClick);
}

void RecipeSelectionButton::OnDisable() {
    if (flow::InputListener* hub = _inputListener.TryGet())
        hub->InteractStarted.Remove(this, &RecipeSelectionButton::OnClick);
}

// The comparison is strict: a button enabled at 10.0 ignores a press at 10.05 and takes one at
// 10.2.
bool RecipeSelectionButton::CanChoose() const {
    const engine::Button* control = button.TryGet();
    return Object().ActiveInHierarchy() && control && control->IsInteractable() &&
           engine::Time::GameTime() - _lastEnableTime > ENABLE_GRACE;
}

void RecipeSelectionButton::OnClick() {
    // Each enabled card with a listener hears the same interact event; the selection test leaves
    // only the focused one to act.
    if (!CanChoose() || !IsSelected()) return;
    if (RecipeSelector* book = RecipeSelector::Instance()) book->OnRecipeButtonClicked(*this, Recipe());
}

void RecipeSelectionButton::OnPointerClick() {
    // No selection test here, since the click itself names the card.
    if (!CanChoose()) return;
    if (RecipeSelector* book = RecipeSelector::Instance()) book->OnRecipeButtonClicked(*this, Recipe());
}

void RecipeSelectionButton::OnSelect(engine::BaseEventData& data) {
    RecipeSelector* book = RecipeSelector::Instance();
    if (book) book->OnButtonSelected(button ? &button.Get().Object() : &Object());
    // A pointer selection stops here because OnPointerClick handles the choice; going on could
    // choose the same recipe twice for one click.
    if (data.AsPointer()) return;
    // Goes through the same checks as a press, so focus that arrives within the grace period
    // chooses nothing, yet the card is still scrolled into view.
    OnClick();
    if (book) book->EnsureButtonVisible(*this);
}

void RecipeSelectionButton::OnDeselect(engine::BaseEventData&) {}

} // namespace game::kitchen
