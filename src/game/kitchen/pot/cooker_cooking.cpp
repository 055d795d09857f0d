// The pot's recipe requests and its cook loop.
#include <algorithm>
#include <exception>
#include <string>

#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/towers/item_tower_extensions.h>
#include <game/flow/game_manager.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/model/items/dish_extensions.h>
#include <game/model/items/recipe.h>
#include <game/model/items/recipe_extensions.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/statistics/gameplay_statistics.h>

namespace game::kitchen {

namespace {

// With no KitchenManager the span is empty, so callers use one test for a missing manager and for
// a manager without recipes.
std::span<const engine::Ref<const model::Recipe>> KitchenRecipes() {
    const KitchenManager* kitchen = KitchenManager::Instance();
    return kitchen ? kitchen->Recipes() : std::span<const engine::Ref<const model::Recipe>>();
}

} // namespace

const model::Recipe* Cooker::ResolveInitialRecipe() {
    const auto recipes = KitchenRecipes();
    if (recipes.empty()) {
        if (!defaultRecipe)
            engine::Log::Error(
                "Cooker could not resolve an initial recipe because KitchenManager has no recipes "
                "and no default recipe is assigned.",
                *this);
        return defaultRecipe.TryGet();
    }
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    const std::int32_t count = static_cast<std::int32_t>(recipes.size());
    const std::int32_t saved = save ? save->data.latestUnlockedRecipeIndex : 0;
    // The early return above leaves count at 1 or more, so the clamp bounds are in order. With 5
    // recipes a saved 7 becomes 4 and a saved -1 becomes 0.
    const std::int32_t index = std::clamp(saved, 0, count - 1);
    // A missing save gives 0, which the clamp leaves as it is, so this branch runs only with a
    // save and can use the pointer unchecked. Storing the corrected index keeps the warning from
    // repeating on the next call.
    if (index != saved) {
        engine::Log::Warning("Cooker clamped saved recipe index " + std::to_string(saved) + " to " +
                                 std::to_string(index) + " because only " + std::to_string(count) +
                                 " recipes are configured.",
                             *this);
        model::SaveDataExtensions::SetLatestUnlockedRecipeIndex(save->data, index);
    }
    return recipes[static_cast<std::size_t>(index)].TryGet();
}

const model::Recipe*
Cooker::FindBestCraftableUnlockedRecipe(std::span<const model::StackedObject<model::ItemUnion>> stacks) {
    const auto recipes = KitchenRecipes();
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    // Without a save no recipe counts as unlocked here, while ResolveInitialRecipe falls back to
    // index 0.
    if (recipes.empty() || !save) return nullptr;
    // The index is inclusive: 2 makes recipes 0, 1 and 2 candidates. An index out of range is
    // clamped for this search only and not written back.
    const std::int32_t last =
        std::clamp(save->data.latestUnlockedRecipeIndex, 0, static_cast<std::int32_t>(recipes.size()) - 1);
    const model::Cooking& cooking = combat::CurrentStats().cooking;
    const model::Recipe* best = nullptr;
    std::uint64_t bestValue = 0;
    for (std::int32_t i = 0; i <= last; ++i) {
        const model::Recipe* recipe = recipes[static_cast<std::size_t>(i)].TryGet();
        if (!recipe || !model::RecipeExtensions::CanMakeRecipe(recipe->Entries(), stacks)) continue;
        const std::uint64_t value = model::DishExtensions::SellingValue(model::Dish(recipe, 0), cooking);
        // On equal value and level the later recipe wins.
        if (!best || value > bestValue ||
            (value == bestValue && recipe->RecipeLevel() >= best->RecipeLevel())) {
            // Values 50, 80, 80 at levels 1, 3, 2 leave the second recipe chosen, as the third
            // ties on value but has the lower level. Testing !best first lets a recipe of value 0
            // be picked and keeps a null best from being read.
            best = recipe;
            bestValue = value;
        }
    }
    return best;
}

// ---- Recipe requests -----------------------------------------------------------------------

void Cooker::SetRecipe(const model::Recipe* recipe, engine::CancellationToken token) {
    RecipeRequest(engine::Ref<const model::Recipe>(recipe), std::move(token)).Forget();
}

// Retires the running loop, waits until the pot is idle, swaps the recipe and starts one new loop
// a frame later. A null recipe is accepted and leaves the new loop waiting.
engine::Task<> Cooker::RecipeRequest(engine::Ref<const model::Recipe> recipe,
                                     engine::CancellationToken token) {
    try {
        if (cookingStopTrigger == CookingStopTrigger::OnDifferentRecipeSelected) _stopCooking = true;
        _queuedRecipe = recipe;
        // A higher version ends an older loop under either stop trigger, since CookAll, CookSingle
        // and CookInternal compare it at each check.
        const std::uint32_t version = ++_cookLoopVersion;
        if (_isCooking) {
            // The old loop clears the flag on its way out. Swapping the recipe before that would
            // hand back ingredients under a running cook.
            co_await engine::WaitWhile([this] { return _isCooking; }, token);
            // A later request took over.
            if (_queuedRecipe != recipe) co_return;
        }
        _currentRecipe = _queuedRecipe;
        ++_queuedRecipes;
        GiveBackWhatTheRecipeCannotUse();
        BindSlotViews();
        RecipeChanged.Raise(CurrentRecipe());
        try {
            co_await engine::NextFrame(token);
        } catch (...) {
            --_queuedRecipes; // a cancelled request must not hold back every later loop
            throw;
        }
        // Must be cleared before CookAll starts, or its loop condition would end it without a
        // single cook.
        _stopCooking = false;
        --_queuedRecipes;
        // Requests A and B made in one frame raise the counter to 2. A resumes first, leaves it at
        // 1 and starts nothing; B brings it to 0 with the newest version and starts the only loop.
        if (_queuedRecipes == 0 && version == _cookLoopVersion) CookAll(recipe, version, token).Forget();
    } catch (const engine::OperationCanceledError&) {
        // The pot's own end is no failure of the request.
        if (!DestructionToken().IsCancellationRequested())
            engine::Log::Exception(std::current_exception(), this);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), this);
    }
}

// ---- The cook loop -------------------------------------------------------------------------

engine::Task<> Cooker::CookAll(engine::Ref<const model::Recipe> recipe, std::uint32_t version,
                               engine::CancellationToken token) {
    while (!_stopCooking && version == _cookLoopVersion)
        co_await CookSingle(recipe, version, token);
    SetIsCooking(false);
}

engine::Task<> Cooker::CookSingle(engine::Ref<const model::Recipe> recipe, std::uint32_t version,
                                  engine::CancellationToken token) {
    SetIsCooking(false);
    // Waits while ingredients are short. A null recipe cannot pass the test, so it waits for a
    // stop, a newer request or cancellation.
    co_await engine::WaitWhile(
        [this, recipe, version] {
            return version == _cookLoopVersion && !(recipe && CanCook(recipe.Get())) && !_stopCooking;
        },
        token);
    if (_stopCooking || version != _cookLoopVersion) co_return;
    co_await CookInternal(recipe, version, token);
}

engine::Task<> Cooker::CookInternal(engine::Ref<const model::Recipe> recipe, std::uint32_t version,
                                    engine::CancellationToken token) {
    SetIsCooking(true);
    // With a start at 10 s and a cooking time of 4 s the wait ends at 14 s. If the time drops to
    // 2.5 s while the clock shows 13, the next check ends it.
    _lastCookingStartTime = engine::Time::RealTime();
    // The cooking time is read at every check, so a stat change reaches the running cook.
    co_await engine::WaitWhile(
        [this, recipe, version] {
            return version == _cookLoopVersion && recipe &&
                   GetCookingTime(recipe.Get()) > engine::Time::RealTime() - _lastCookingStartTime &&
                   !_stopCooking;
        },
        token);
    // Ingredients are consumed only after this line, so an interrupted cook uses up none.
    if (_stopCooking || version != _cookLoopVersion || !recipe) co_return;
    model::Dish dish;
    // The ingredients may have left the pot during the wait. On failure CookAll comes round again
    // and CookSingle waits for a full set.
    if (TryPrepareDish(recipe.Get(), dish)) {
        CookInstant(recipe.Get(), dish);
    } else {
        SetIsCooking(false);
    }
}

bool Cooker::TryPrepareDish(const model::Recipe& recipe, model::Dish& dish) {
    if (model::RecipeExtensions::CanMakeRecipe(recipe.Entries(), _input.Stacks()) &&
        model::RecipeExtensions::TryRemoveRecipeIngredientsFromInventory(recipe.Entries(), _input)) {
        dish = model::Dish(&recipe, 0);
        return true;
    }
    dish = {};
    engine::Log::Error("Cooker failed to consume ingredients for recipe '" + recipe.Name() +
                           "'. A stale cook loop or mismatched recipe requirements was detected.",
                       *this);
    return false;
}

void Cooker::CookInstant(const model::Recipe& recipe, const model::Dish& dish) {
    if (IsActiveAndEnabled()) {
        // The flight is tied to the pot's lifetime and not to the cook loop's token, so a recipe
        // change leaves dishes in the air alone.
        QueueCookedDishArrival(dish, DestructionToken()).Forget();
    } else {
        // The kitchen is hidden during a run: no flight to watch. The dish still takes its turn
        // behind any earlier one still flying, so that Output keeps cooking order.
        const auto reservation = _pendingOutputArrivals.Reserve(dish);
        if (effects::ItemTower* tower = _foodTowerController.TryGet())
            effects::ItemTowerExtensions::Add(*tower, model::ItemUnion(dish), -1);
        _pendingOutputArrivals.Arrive(reservation,
                                      [this](const model::Dish& landed) { CommitCookedDish(landed); });
    }
    // Counted when the cook ends, not when the dish lands. Without a game manager or save handler
    // the dish is still made, only not counted.
    if (flow::GameManager::Exists() && model::SaveDataHandler::Instance())
        flow::GameManager::Instance()->GameplayStatistics().RegisterDishCooked(&recipe);
    UpdateCookingProgress();
    DishCooked.Raise();
    RisingInteractionSoundManager::Play(SoundType::CookFinished);
}

engine::Task<> Cooker::QueueCookedDishArrival(model::Dish dish, engine::CancellationToken token) {
    // Reserved before the first await, so places follow cooking order: a second dish that lands
    // early waits until the first has landed or been cancelled.
    const auto reservation = _pendingOutputArrivals.Reserve(dish);
    const auto commit = [this](const model::Dish& landed) { CommitCookedDish(landed); };
    bool landed = false;
    try {
        co_await effects::ItemTowerAddAnimation::AddAnimatedUntilArrival(
            _foodTowerController, model::ItemUnion(dish), LaunchPoint(), _outputAnimation, token);
        landed = true;
    } catch (const engine::OperationCanceledError&) {
        // The flight took its sprite off the tower; the dish is dropped below.
    }
    if (landed) {
        _pendingOutputArrivals.Arrive(reservation, commit);
    } else {
        // Cancel gets the commit as well, since giving up a place can let dishes queued behind it
        // through.
        _pendingOutputArrivals.Cancel(reservation, commit);
    }
}

} // namespace game::kitchen
