// Cooker: the cooking pot. Whenever its store holds every ingredient of the
// current recipe it cooks one plain dish, taking the recipe's cooking time
// divided by `cooking.potCookingRateMultiplier` in real seconds (so it cooks
// while the game is paused), and consumes the ingredients only at the end. A
// finished dish flies onto the output tower and joins Output once it has
// landed, in cooking order. The cook loop keeps running while the kitchen is
// hidden during a run: dishes then appear on the tower without flights. The
// player feeds it through CookerInteractionBinder and takes dishes out through
// its own zone; the book chooses its recipe. Nothing of the pot is saved.
//
// Recipe requests converge on the last one: each raises the loop version, the
// one that finds itself last once the previous cook has stopped adopts its
// recipe, and a frame later starts the one loop. The loops and requests are
// the pot's own coroutines, so they end with it. Adopting a recipe gives back
// to the bank whatever the store holds that the recipe does not use: the part
// of another dish would otherwise sit in the pot unseen, out of the bank, and
// go with the pot when the game closes. What the recipe uses stays and counts.
//
// Invariant: the tower shows one sprite per dish in Output and per dish still
// flying to it, oldest at index 0.
//
//   components:
//     Cooker:
//       _foodTowerController: Table/Tower
//       _interactionModule: PotOut
//       _launchPosition: Hearth/Launch
//       _inputAnimation: data/flights/pot_input
//       _outputAnimation: data/flights/pot_output
#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <game/model/inventory/inventory.h>
#include <game/model/inventory/sequenced_arrival_queue.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>

namespace engine {
class AudioSource;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {
class Item;
class ItemFlyingAnimation;
class ItemTower;
} // namespace game::effects

namespace game::model {
class Recipe;
class Resource;
} // namespace game::model

namespace game::ui {
class CookerInventorySlotViewer;
class CookerInventoryViewer;
} // namespace game::ui

namespace game::kitchen {

class InteractionModule;

class Cooker final : public engine::Component {
public:
    enum class CookingStopTrigger : std::int32_t {
        OnRecipePanelOpen = 0,         ///< Opening the book stops the running cook loop.
        OnDifferentRecipeSelected = 1, ///< Only a new recipe request stops it.
    };

    /// Room the output queue's first allocation makes, so long unattended runs do not regrow it early.
    static constexpr std::size_t OUTPUT_CAPACITY = 1024;
    /// Volume of the ambient loop while the upgrade screen covers the kitchen.
    static constexpr float UPGRADE_SCREEN_VOLUME = 0.3f;
    /// How fast the ambient volume follows its target, per second of scaled time.
    static constexpr float VOLUME_FOLLOW_RATE = 5.f;

    static void Describe(engine::Schema<Cooker>& schema);

    model::Inventory<model::ItemUnion>& Input() noexcept { return _input; }
    const model::Inventory<model::ItemUnion>& Input() const noexcept { return _input; }
    /// Landed dishes waiting to be taken, oldest first.
    const std::deque<model::Dish>& Output() const noexcept { return _output; }
    /// Cooked dishes still flying to the tower (not yet in Output).
    std::int32_t PendingOutputArrivals() const noexcept { return _pendingOutputArrivals.PendingCount(); }
    bool IsCooking() const noexcept { return _isCooking; }
    const model::Recipe* CurrentRecipe() const noexcept;
    CookingStopTrigger StopTrigger() const noexcept { return cookingStopTrigger; }
    void SetStopTrigger(CookingStopTrigger trigger) noexcept { cookingStopTrigger = trigger; }
    /// Real seconds at which the running cook began.
    float LastCookingStartTime() const noexcept { return _lastCookingStartTime; }

    /// A recipe request; fire and forget. Of requests close together only the last starts a loop.
    void SetRecipe(const model::Recipe* recipe, engine::CancellationToken token = {});
    /// The book opens: with OnRecipePanelOpen the running loop stops.
    void OnStartRecipeSelection();
    /// Whether the book should centre the current recipe on its next opening; clears the wish.
    bool ConsumePendingRecipeBookAutoCenter();

    /// Puts the amount into the store at once and throws one sprite of it from `startPosition`
    /// (world) into the pot. False for an amount of 0.
    bool TryAddIngredientToPot(const model::Resource& ingredient, std::uint64_t amount,
                               engine::Vector2 startPosition);
    bool TryAddIngredientToPot(const model::Resource& ingredient, engine::Vector2 startPosition) {
        return TryAddIngredientToPot(ingredient, 1, startPosition);
    }
    /// A current recipe exists and names the ingredient.
    bool CanAddIngredientToPot(const model::Resource& ingredient) const;
    /// A current recipe exists and the inventory holds some of one of its ingredients.
    bool CanDepositInventoryToPot(const model::Inventory<model::ItemUnion>& inventory) const;
    bool CanCook(const model::Recipe& recipe) const;
    /// The recipe's cooking time over `cooking.potCookingRateMultiplier`, unclamped.
    static float GetCookingTime(const model::Recipe& recipe);
    /// Takes the oldest landed dish with the bottom sprite of the tower (none when the tower is empty).
    bool TryDequeue(model::Dish& dish, engine::Ref<effects::Item>& visuals);
    /// Appends a landed dish to Output and refreshes the take-out zone.
    void CommitCookedDish(const model::Dish& dish);
    /// The unlocked recipe the stacks can make that sells for most (then the higher level, then the
    /// later one); none without a recipe list, a save or a makeable recipe.
    static const model::Recipe*
    FindBestCraftableUnlockedRecipe(std::span<const model::StackedObject<model::ItemUnion>> stacks);

    /// The take-out zone's enabled state and the capacity text, from Output and the cook's arms.
    void UpdateInteractableState();
    void UpdateInteractableCooldown();

    engine::Event<const model::Resource&> IngredientAdded;
    engine::Event<> StartedCooking;
    engine::Event<> DishCooked;
    engine::Event<const model::Recipe*> RecipeChanged;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetIsCooking(bool cooking);
    const model::Recipe* ResolveInitialRecipe();
    engine::Task<> RecipeRequest(engine::Ref<const model::Recipe> recipe, engine::CancellationToken token);
    engine::Task<> CookAll(engine::Ref<const model::Recipe> recipe, std::uint32_t version,
                           engine::CancellationToken token);
    engine::Task<> CookSingle(engine::Ref<const model::Recipe> recipe, std::uint32_t version,
                              engine::CancellationToken token);
    engine::Task<> CookInternal(engine::Ref<const model::Recipe> recipe, std::uint32_t version,
                                engine::CancellationToken token);
    bool TryPrepareDish(const model::Recipe& recipe, model::Dish& dish);
    void CookInstant(const model::Recipe& recipe, const model::Dish& dish);
    engine::Task<> QueueCookedDishArrival(model::Dish dish, engine::CancellationToken token);
    engine::Task<> AddIngredientAnimated(engine::Ref<const model::Resource> ingredient,
                                         engine::Vector2 startPosition, engine::CancellationToken token);
    void GiveBackWhatTheRecipeCannotUse();
    void OnInteract();
    void UpdateCookingProgress();
    void UpdateAmbientVolume();
    void OnGameplayScreenClosed();
    void OnStatsChanged();
    void BindSlotViews();
    engine::Vector2 LaunchPoint() const;

    engine::Ref<ui::CookerInventoryViewer> _cookingBlocks;
    engine::Ref<ui::CookerInventoryViewer> _recipeBlocks;
    engine::Ref<ui::CookerInventorySlotViewer> _dishBlock;
    engine::Ref<effects::ItemTower> _foodTowerController;
    engine::Ref<InteractionModule> _interactionModule;
    engine::Ref<engine::AudioSource> _cookingAmbientSound;
    engine::Ref<const model::Recipe> defaultRecipe;
    engine::Ref<engine::SceneObject> _capacityFullText;
    CookingStopTrigger cookingStopTrigger = CookingStopTrigger::OnDifferentRecipeSelected;
    engine::Ref<engine::SceneObject> _launchPosition;
    engine::Ref<const effects::ItemFlyingAnimation> _inputAnimation;
    engine::Ref<const effects::ItemFlyingAnimation> _outputAnimation;

    model::Inventory<model::ItemUnion> _input;
    std::deque<model::Dish> _output;
    float _lastCookingStartTime = 0.f; ///< Real seconds.
    engine::Ref<const model::Recipe> _currentRecipe;
    engine::Ref<const model::Recipe> _queuedRecipe;
    std::int32_t _queuedRecipes = 0;
    bool _stopCooking = false;
    float _targetVolume = 0.f;
    bool _isCooking = false;
    std::uint32_t _cookLoopVersion = 0;
    model::SequencedArrivalQueue<model::Dish> _pendingOutputArrivals;
    bool _pendingRecipeBookAutoCenter = false;
};

namespace CookerExtensions {
/// The current recipe's summed need of the ingredient against the pot's store; false without a recipe.
bool HasEnoughOfIngredient(const Cooker& cooker, const model::Resource& ingredient,
                           std::uint64_t& neededStacks);
} // namespace CookerExtensions

} // namespace game::kitchen
