/*
 * Runs the pot's store, its queue of finished dishes and what the player sees and hears of them.
 * Ingredients enter the store at once while a sprite flies separately; landed dishes join the
 * output queue, and the take-out zone hands the oldest to the cook. Changes to that queue refresh
 * the zone's enabled state and the capacity text. Each frame updates the progress bar and the
 * ambient volume. Events subscribed on creation are removed on destruction.
 */
#include <algorithm>

#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/flights/item_flying_animation.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/kitchen_cook.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/items/recipe_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>
#include <game/ui/inventory/cooker_inventory_viewer.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace game::kitchen {

namespace {

// Having no cook counts as full hands, so the take-out zone stays off until there is one.
bool CookCanHold() {
    const combat::PlayerKitchenController* cook = KitchenCook();
    return cook && cook->CanHold();
}

/// Gives a thrown ingredient's sprite back to its pool however its flight ends, the pot's
/// destruction included.
struct ReleaseOnExit {
    engine::Ref<effects::Item> visual;
    ~ReleaseOnExit() {
        // The reference is resolved at the moment of release, so a sprite that is already gone by
        // then is skipped.
        if (effects::Item* item = visual.TryGet()) item->Release();
    }
};

} // namespace

void Cooker::Describe(engine::Schema<Cooker>& schema) {
    schema.Field("_cookingBlocks", &Cooker::_cookingBlocks);
    schema.Field("_recipeBlocks", &Cooker::_recipeBlocks);
    schema.Field("_dishBlock", &Cooker::_dishBlock);
    schema.Field("_foodTowerController", &Cooker::_foodTowerController).Required();
    schema.Field("_interactionModule", &Cooker::_interactionModule);
    schema.Field("_cookingAmbientSound", &Cooker::_cookingAmbientSound);
    schema.Field("defaultRecipe", &Cooker::defaultRecipe);
    schema.Field("_capacityFullText", &Cooker::_capacityFullText);
    schema.Field("cookingStopTrigger", &Cooker::cookingStopTrigger);
    schema.Field("_launchPosition", &Cooker::_launchPosition);
    schema.Field("_inputAnimation", &Cooker::_inputAnimation).Required();
    schema.Field("_outputAnimation", &Cooker::_outputAnimation).Required();
}

const model::Recipe* Cooker::CurrentRecipe() const noexcept {
    return _currentRecipe.TryGet();
}

// ---- Life ----------------------------------------------------------------------------------

void Cooker::OnCreate() {
    // The output queue is still empty here, so this switches the zone off and hides the capacity
    // text.
    UpdateInteractableState();
    _currentRecipe = defaultRecipe;
    ui::KitchenUIManager::OnUpgradeScreenClosed.Add(this, &Cooker::UpdateInteractableCooldown);
    flow::GameManager::OnGameplayScreenClosed.Add(this, &Cooker::OnGameplayScreenClosed);
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Add(this, &Cooker::UpdateInteractableState);
        // The start and the tick share one handler: a press takes a dish at once, and holding
        // takes one more per tick.
        zone->OnInteractStarted.Add(this, &Cooker::OnInteract);
        zone->OnInteractTick.Add(this, &Cooker::OnInteract);
    }
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &Cooker::OnStatsChanged);
}

void Cooker::OnStart() {
    UpdateInteractableCooldown();
    // The pot's destruction token goes with the request, so the request cannot outlive the pot.
    // With no recipe to start from, no request is made.
    if (const model::Recipe* recipe = ResolveInitialRecipe()) SetRecipe(recipe, DestructionToken());
}

void Cooker::OnDestroy() {
    ui::KitchenUIManager::OnUpgradeScreenClosed.Remove(this, &Cooker::UpdateInteractableCooldown);
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &Cooker::OnGameplayScreenClosed);
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Remove(this, &Cooker::UpdateInteractableState);
        zone->OnInteractStarted.Remove(this, &Cooker::OnInteract);
        zone->OnInteractTick.Remove(this, &Cooker::OnInteract);
    }
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &Cooker::OnStatsChanged);
}

void Cooker::OnUpdate() {
    UpdateCookingProgress();
    UpdateAmbientVolume();
}

void Cooker::SetIsCooking(bool cooking) {
    // Repeating the current state does nothing, so StartedCooking is raised only on the change
    // from idle to cooking.
    if (_isCooking == cooking) return;
    _isCooking = cooking;
    if (cooking) StartedCooking.Raise();
}

// ---- Questions -----------------------------------------------------------------------------

bool Cooker::CanAddIngredientToPot(const model::Resource& ingredient) const {
    const model::Recipe* recipe = CurrentRecipe();
    return recipe && model::RecipeExtensions::Contains(recipe->Entries(), ingredient);
}

bool Cooker::CanDepositInventoryToPot(const model::Inventory<model::ItemUnion>& inventory) const {
    const model::Recipe* recipe = CurrentRecipe();
    return recipe &&
           model::RecipeExtensions::HasAnyIngredientForRecipe(recipe->Entries(), inventory.Stacks());
}

bool Cooker::CanCook(const model::Recipe& recipe) const {
    return model::RecipeExtensions::CanMakeRecipe(recipe.Entries(), _input.Stacks());
}

float Cooker::GetCookingTime(const model::Recipe& recipe) {
    // A rate multiplier of 2 turns a 10 s recipe into 5 s. The stats are read on each call, so an
    // upgrade counts from the next call on.
    return recipe.CookingTime() / combat::CurrentStats().cooking.potCookingRateMultiplier;
}

void Cooker::OnStartRecipeSelection() {
    // This only raises a flag; the call itself cancels nothing and leaves _isCooking as it is.
    if (cookingStopTrigger == CookingStopTrigger::OnRecipePanelOpen) _stopCooking = true;
}

bool Cooker::ConsumePendingRecipeBookAutoCenter() {
    // Reading the wish also clears it, so one return to the kitchen centres the book at most once.
    return std::exchange(_pendingRecipeBookAutoCenter, false);
}

// ---- Deposits ------------------------------------------------------------------------------

bool Cooker::TryAddIngredientToPot(const model::Resource& ingredient, std::uint64_t amount,
                                   engine::Vector2 startPosition) {
    if (amount == 0) return false;
    // The store is filled before any sprite is thrown, so a refused add returns without starting a
    // flight.
    if (!model::InventoryManagement::TryAdd(_input, model::ItemUnion(ingredient), amount)) {
        engine::Log::Error("Could not add ingredient to pot, even after tests. This shouldn't happen, ever.",
                           *this);
        return false;
    }
    AddIngredientAnimated(engine::Ref<const model::Resource>(&ingredient), startPosition, DestructionToken())
        .Forget();
    return true;
}

// IngredientAdded is raised when the flight ends, later than the store changed. Without a pool or
// an animation there is no flight and the event comes at once, so listeners must not take it for
// the moment of the deposit.
engine::Task<> Cooker::AddIngredientAnimated(engine::Ref<const model::Resource> ingredient,
                                             engine::Vector2 startPosition, engine::CancellationToken token) {
    effects::ItemsVisualsPool* pool = effects::ItemsVisualsPool::Instance();
    const effects::ItemFlyingAnimation* animation = _inputAnimation.TryGet();
    if (pool && animation && ingredient) {
        effects::Item& visual = effects::DishesVisualsPoolExtensions::Get(*pool);
        // Declared before the wait, so its destructor returns the sprite to the pool on a normal
        // end, a cancellation or any other exception.
        ReleaseOnExit release{engine::Ref<effects::Item>(&visual)};
        visual.Transform().SetPosition(engine::Vector3(LaunchPoint(), 0.f));
        effects::ItemExtensions::Init(visual, model::ItemUnion(ingredient.Get()),
                                      animation->Animation().startLayer, 0);
        engine::Vector3 localStart(startPosition, 0.f);
        // The flight takes its start in the space of the sprite's parent, so the world point is
        // converted. Without a parent the two spaces are the same.
        if (const engine::SceneObject* parent = visual.Object().Parent())
            localStart = parent->Transform().InverseTransformPoint(localStart);
        const engine::TweenHandle flight = effects::DishFlyingAnimationExtensions::Animate(
            animation->Animation(), visual, engine::Vector2(localStart));
        try {
            co_await flight.Await(token);
        } catch (const engine::OperationCanceledError&) {
            // A cancelled throw still counts: the ingredient is in the store already.
        }
    }
    // The reference is tested again because the ingredient may have gone away during the wait.
    if (ingredient) IngredientAdded.Raise(ingredient.Get());
}

void Cooker::GiveBackWhatTheRecipeCannotUse() {
    // Without a save the store is left as it is, since the bank is reached only after this test.
    if (_input.Empty() || !model::SaveDataHandler::Instance()) return;
    model::Inventory<model::ItemUnion>& bank = model::PlayerInventory::Instance();
    const model::Recipe* recipe = CurrentRecipe();
    // Walk a copy: every take closes a gap in the store's list.
    const model::Inventory<model::ItemUnion> held = _input.Clone();
    for (const model::StackedObject<model::ItemUnion>& stack : held.Stacks()) {
        const model::Resource* ingredient = stack.obj.AsResource();
        // Only a resource named by the recipe stays. With 3 tomatoes and 2 onions in the store and
        // a recipe that uses tomatoes, the 2 onions go back. Without a recipe everything does.
        if (recipe && ingredient && model::RecipeExtensions::Contains(recipe->Entries(), *ingredient))
            continue;
        model::StackedObject<model::ItemUnion> taken;
        // The bank receives what the take reports in `taken`, and only after the take succeeded,
        // so a failed take cannot duplicate items.
        if (model::InventoryManagement::TryTake(_input, stack.obj, stack.stacks, taken))
            model::InventoryManagement::TryAdd(bank, taken);
    }
}

// ---- Take-out ------------------------------------------------------------------------------

bool Cooker::TryDequeue(model::Dish& dish, engine::Ref<effects::Item>& visuals) {
    // Both results are cleared on an empty queue, so a caller that reuses its variables finds no
    // earlier dish or sprite in them.
    visuals = {};
    if (_output.empty()) {
        dish = {};
        return false;
    }
    dish = _output.front();
    _output.pop_front();
    // The front of the queue and tower index 0 are the same, oldest dish, so the two must be
    // removed together. Removing only one would pair later dishes with the wrong sprites.
    if (effects::ItemTower* tower = _foodTowerController.TryGet()) tower->Remove(0, visuals);
    return true;
}

void Cooker::CommitCookedDish(const model::Dish& dish) {
    // Dishes are taken from the front, so the order of these calls is the order in which the
    // player gets them.
    _output.push_back(dish);
    UpdateInteractableState();
}

void Cooker::OnInteract() {
    combat::PlayerKitchenController* cook = KitchenCook();
    // Arms are checked before the dequeue: a dish taken out with nobody able to carry it would be
    // lost.
    if (!cook || !cook->CanHold()) return;
    model::Dish dish;
    engine::Ref<effects::Item> visuals;
    if (!TryDequeue(dish, visuals)) return;
    cook->CarryFood(dish, visuals.TryGet());
    // Taking the last dish or filling the cook's arms must switch the zone off before the next
    // tick.
    UpdateInteractableState();
}

// An empty queue gives zone off and text hidden. A waiting dish gives zone on if the cook can hold
// it; otherwise the zone is off and the text shows.
void Cooker::UpdateInteractableState() {
    const bool waiting = !_output.empty();
    const bool canHold = CookCanHold();
    if (InteractionModule* zone = _interactionModule.TryGet())
        zone->SetInteractionEnabled(waiting && canHold);
    if (engine::SceneObject* text = _capacityFullText.TryGet()) text->SetActive(waiting && !canHold);
}

void Cooker::UpdateInteractableCooldown() {
    // The zone divides its base cooldown by this value: a base of 0.25 s and a multiplier of 2
    // give 0.125 s between pickups.
    if (InteractionModule* zone = _interactionModule.TryGet())
        zone->SetInteractionCooldownMultiplier(combat::CurrentStats().cooking.potPickupRateMultiplier);
}

void Cooker::OnStatsChanged() {
    UpdateInteractableCooldown();
    // A new cooking rate rescales the running cook's bar at once: 2 s into a 10 s cook shows 0.2,
    // and doubling the rate makes it 0.4.
    UpdateCookingProgress();
}

// ---- Every frame ---------------------------------------------------------------------------

void Cooker::UpdateCookingProgress() {
    float progress = 0.f;
    if (_isCooking) {
        if (const model::Recipe* recipe = CurrentRecipe())
            progress = (engine::Time::RealTime() - _lastCookingStartTime) / GetCookingTime(*recipe);
    }
    // Not-a-number (a cooking time of 0) fails the test and shows an empty bar.
    if (ui::CookerInventorySlotViewer* slot = _dishBlock.TryGet())
        slot->UpdateProgress(progress <= 1.f ? progress : 0.f);
}

void Cooker::UpdateAmbientVolume() {
    // The target is 0 while idle or during a round, UPGRADE_SCREEN_VOLUME under the upgrade screen
    // and 1 otherwise.
    _targetVolume = 0.f;
    const flow::RunManager* run = flow::RunManager::Instance();
    if (_isCooking && !(run && run->RoundInProgress())) {
        const ui::KitchenUIManager* kitchen = ui::KitchenUIManager::Instance();
        _targetVolume = kitchen && kitchen->IsUpgradeScreenActive() ? UPGRADE_SCREEN_VOLUME : 1.f;
    }
    engine::AudioSource* source = _cookingAmbientSound.TryGet();
    if (!source) return;
    // A 0.02 s frame gives t = 0.1, so a rise from 0 to 1 goes 0.1, then 0.19. The clamp stops a
    // long frame from overshooting: 0.5 s gives 2.5, cut to 1, which lands on the target.
    const float t = std::clamp(VOLUME_FOLLOW_RATE * engine::Time::DeltaTime(), 0.f, 1.f);
    source->SetVolume(source->Volume() + (_targetVolume - source->Volume()) * t);
}

engine::Vector2 Cooker::LaunchPoint() const {
    const engine::SceneObject* launch = _launchPosition.TryGet();
    // Without an authored launch object the pot's own position serves. The result drops the depth
    // coordinate.
    return engine::Vector2(launch ? launch->Transform().Position() : Transform().Position());
}

void Cooker::BindSlotViews() {
    if (ui::CookerInventorySlotViewer* dish = _dishBlock.TryGet()) {
        const model::Recipe* recipe = CurrentRecipe();
        dish->SetSprite(recipe ? &recipe->Icon() : nullptr);
    }
    if (ui::CookerInventoryViewer* view = _cookingBlocks.TryGet()) view->SetView(*this);
    if (ui::CookerInventoryViewer* view = _recipeBlocks.TryGet()) view->SetView(*this);
}

// ---- Return to the kitchen -----------------------------------------------------------------

void Cooker::OnGameplayScreenClosed() {
    const model::Recipe* best = nullptr;
    if (model::SaveDataHandler* save = model::SaveDataHandler::Instance()) {
        if (save->data.resources.HasList())
            best = FindBestCraftableUnlockedRecipe(save->data.resources.Stacks());
    }
    // With no save, no resource list or nothing craftable, the current recipe stays and the book
    // is not asked to centre.
    if (!best) return;
    // Set even when the best recipe is already the current one, so the book still centres on it.
    _pendingRecipeBookAutoCenter = true;
    // Requesting the recipe already in use would restart its cook loop for nothing, so only a
    // different one is requested.
    if (best != CurrentRecipe()) SetRecipe(best, DestructionToken());
}

namespace CookerExtensions {

bool HasEnoughOfIngredient(const Cooker& cooker, const model::Resource& ingredient,
                           std::uint64_t& neededStacks) {
    // Zeroed before the recipe test, so a caller reads 0 and not an old value when there is no
    // recipe.
    neededStacks = 0;
    const model::Recipe* recipe = cooker.CurrentRecipe();
    if (!recipe) return false;
    return model::RecipeExtensions::HasEnoughOfIngredientForRecipe(recipe->Entries(), ingredient,
                                                                   cooker.Input().Stacks(), neededStacks);
}

} // namespace CookerExtensions

} // namespace game::kitchen
