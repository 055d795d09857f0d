/*
 * Runs the seasoning station from hand-in to take-out. TryAddDishToPot pays the spice and reserves
 * a place, CommitInputDish puts the landed dish into _input, and the SeasonAll coroutine works off
 * that queue one head at a time. The result passes through a second arrival queue into _output,
 * from where OnInteract hands it to the cook. Arrivals, stat changes and inventory events end in
 * UpdateInteractableState or RefreshDisplayBlocks, which recompute the zone and the slots from the
 * current state. Listeners added in OnCreate and OnStart come off again in OnDestroy.
 */
#include <algorithm>

#include <engine/audio/audio_source.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <foundation/random/random_extensions.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/items/item.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/flow/game_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/dish_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stats_extensions.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace game::kitchen {

// The strings are the keys under which scene data sets these fields, so renaming one detaches the
// values already stored under it.
void Seasoner::Describe(engine::Schema<Seasoner>& schema) {
    schema.Field("_dishOutputBlock", &Seasoner::_dishOutputBlock);
    schema.Field("_spiceInputBlock", &Seasoner::_spiceInputBlock);
    schema.Field("_noSpiceIcon", &Seasoner::_noSpiceIcon);
    schema.Field("_interactionModule", &Seasoner::_interactionModule);
    schema.Field("_cookingAmbientSound", &Seasoner::_cookingAmbientSound);
    schema.Field("_visuals", &Seasoner::_visuals);
    schema.Field("_capacityFullText", &Seasoner::_capacityFullText);
    schema.Field("_spiceSupplyMode", &Seasoner::_spiceSupplyMode);
    schema.Field("_missingSpiceSound", &Seasoner::_missingSpiceSound);
    schema.Field("_missingSpiceSoundVolume", &Seasoner::_missingSpiceSoundVolume).AtLeast(0.f).AtMost(1.f);
    schema.Field("_missingSpiceAudioGroup", &Seasoner::_missingSpiceAudioGroup);
}

// Read from the current stats on each call, so callers must expect the answer to change between a
// hand-in and the take-out.
bool Seasoner::Unlocked() const {
    return combat::CurrentStats().cooking.IsSeasoningStationUnlocked();
}

bool Seasoner::ShouldAnimateSpiceDeposit() const noexcept {
    return _spiceSupplyMode != SpiceSupplyMode::AutoStockedMirror;
}

// Searched lazily, inactive children included, and kept once found. The result is null when the
// station has no visuals, and each caller then has to complete its step without an animation.
SeasonerVisuals* Seasoner::Visuals() {
    if (!_visuals) _visuals = Object().GetComponentInChildren<SeasonerVisuals>(engine::Include::Inactive);
    return _visuals.TryGet();
}

// The game manager's cook wins; the singleton is the fallback when there is no manager or it has
// no cook yet. It may be null, and it is looked up afresh, so it need not be the _carrier that was
// subscribed to.
combat::PlayerKitchenController* Seasoner::Carrier() const {
    if (const flow::GameManager* game = flow::GameManager::Instance()) {
        if (combat::PlayerKitchenController* cook = game->PlayerKitchenController()) return cook;
    }
    return combat::PlayerKitchenController::Instance();
}

// ---- Life ----------------------------------------------------------------------------------

void Seasoner::OnCreate() {
    Visuals();
    // Without save data there is no bank reference: the listener is skipped, TryConsumeSpice fails
    // and hand-ins are refused.
    if (model::SaveDataHandler::Instance()) {
        _bank = model::UnsafeResourceBankRef(model::PlayerInventory::Instance());
        _bank.Bank()->InventoryChanged().Add(this, &Seasoner::OnPlayerInventoryChanged);
    }
    UpdateInteractableState();
    ui::KitchenUIManager::OnUpgradeScreenClosed.Add(this, &Seasoner::UpdateInteractableCooldown);
    flow::GameManager::OnGameplayScreenClosed.Add(this, &Seasoner::OnGameplayScreenClosed);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &Seasoner::OnStatsChanged);
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Add(this, &Seasoner::UpdateInteractableState);
        zone->OnInteractStarted.Add(this, &Seasoner::OnInteract);
        zone->OnInteractTick.Add(this, &Seasoner::OnInteract);
    }
}

void Seasoner::OnStart() {
    // The cook is made after the stations in the scene, so it is looked for once everything exists.
    if (combat::PlayerKitchenController* carrier = Carrier()) {
        _carrier = carrier;
        carrier->OnFoodAddedToInventory.Add(this, &Seasoner::OnPlayerCarriedInventoryChanged);
    }
    EnsureKnownSpicesInitialized();
    ApplySpiceSupplyModeIfNeeded();
    _recipeSelector = RecipeSelector::Instance();
    if (RecipeSelector* book = _recipeSelector.TryGet()) {
        book->RecipeChanged.Add(this, &Seasoner::OnRecipeChanged);
        _selectedRecipe = book->CurrentRecipe();
    }
    UpdateInteractableCooldown();
    // Started once per station and ended by the destruction token. SeasonSingle keeps its state in
    // members (_isCooking, _seasoningSpotReached), so a second loop running beside this one would
    // overwrite it.
    SeasonAll(DestructionToken()).Forget();
    RefreshDisplayBlocks(true);
}

void Seasoner::OnUpdate() {
    // True only when this call switched the supply mode; the slots and the zone are then brought
    // up to date once rather than every frame.
    if (ApplySpiceSupplyModeIfNeeded()) UpdateInteractableState();
    UpdateCookingProgressVisuals();
    UpdateCookingAmbientVolume();
}

// The static events outlive the station, so a listener left on them would be called on a destroyed
// object. The other sources may already be gone, hence the check before each removal.
void Seasoner::OnDestroy() {
    ui::KitchenUIManager::OnUpgradeScreenClosed.Remove(this, &Seasoner::UpdateInteractableCooldown);
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &Seasoner::OnGameplayScreenClosed);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &Seasoner::OnStatsChanged);
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Remove(this, &Seasoner::UpdateInteractableState);
        zone->OnInteractStarted.Remove(this, &Seasoner::OnInteract);
        zone->OnInteractTick.Remove(this, &Seasoner::OnInteract);
    }
    if (model::ResourceBank* bank = _bank.Bank())
        bank->InventoryChanged().Remove(this, &Seasoner::OnPlayerInventoryChanged);
    if (RecipeSelector* book = _recipeSelector.TryGet())
        book->RecipeChanged.Remove(this, &Seasoner::OnRecipeChanged);
    if (combat::PlayerKitchenController* carrier = _carrier.TryGet())
        carrier->OnFoodAddedToInventory.Remove(this, &Seasoner::OnPlayerCarriedInventoryChanged);
}

// ---- Hand-in -------------------------------------------------------------------------------

bool Seasoner::TryAddDishToPot(const model::Dish& dish, engine::Vector2 startPosition,
                               effects::Item* visuals) {
    // The checks run from free to costly: the spice is taken last, because nothing after it can
    // refuse the dish and no path gives the spice back. Seasonable also has to come before the
    // recipe is dereferenced.
    ApplySpiceSupplyModeIfNeeded();
    if (!Unlocked() || !model::DishExtensions::Seasonable(dish)) return false;
    if (!TryConsumeSpice(dish.GetRecipe()->Spice())) return false;

    // The place in line is fixed here, not on landing. If A and then B are handed in and B lands
    // first, B waits for A and _input still becomes A, B.
    const Arrivals::Handle reservation = _pendingInputArrivals.Reserve(dish);
    SeasonerVisuals* shown = Visuals();
    if (!visuals && shown) visuals = FreshVisual(dish, startPosition);
    if (visuals && shown) {
        // The callbacks may come after this station is gone (its visuals outlive it by a frame).
        const engine::Ref<Seasoner> self(this);
        // One callback reports the landing, the other a cancelled flight. Cancel also takes a
        // commit function, because giving up one reservation can free dishes behind it that have
        // already landed.
        shown->AddDish(
            dish, startPosition, visuals,
            [self, reservation] {
                if (Seasoner* station = self.TryGet())
                    station->_pendingInputArrivals.Arrive(reservation, [station](const model::Dish& landed) {
                        station->CommitInputDish(landed);
                    });
            },
            [self, reservation] {
                if (Seasoner* station = self.TryGet())
                    station->_pendingInputArrivals.Cancel(reservation, [station](const model::Dish& landed) {
                        station->CommitInputDish(landed);
                    });
            });
    } else {
        // Nothing shows the station's queue: a sprite handed over would be left standing where it was.
        if (visuals) visuals->Release();
        _pendingInputArrivals.Arrive(reservation,
                                     [this](const model::Dish& landed) { CommitInputDish(landed); });
    }
    return true;
}

// Returns null without a pool; TryAddDishToPot then commits the dish at once instead of flying it
// in.
effects::Item* Seasoner::FreshVisual(const model::Dish& dish, engine::Vector2 startPosition) {
    // Every dish in the input queue has its sprite in the input tower, in the same order, so that
    // the visuals never hand one dish's sprite to another: a dish handed in without one gets one.
    effects::ItemsVisualsPool* pool = effects::ItemsVisualsPool::Instance();
    if (!pool) return nullptr;
    effects::Item& visual = effects::DishesVisualsPoolExtensions::Get(*pool);
    effects::ItemExtensions::Init(visual, model::ItemUnion(dish), engine::SortingLayer(), 0);
    visual.Transform().SetPosition({startPosition.x, startPosition.y, 0.f});
    return &visual;
}

// The refresh is forced because the new dish may change which recipe the slots should show.
void Seasoner::CommitInputDish(const model::Dish& dish) {
    _input.push_back(dish);
    RefreshDisplayBlocks(true);
}

// The unit comes from the bank in both supply modes. The mirror serves only for choosing a dish
// and is rebuilt from the bank, so taking from it would cost the player nothing.
bool Seasoner::TryConsumeSpice(const model::Resource* spice) {
    model::ResourceBank* bank = _bank.Bank();
    if (!spice || !bank) return false;
    model::StackedObject<model::ItemUnion> taken;
    return model::InventoryManagement::TryTake(*bank, model::ItemUnion(spice), 1, taken);
}

// ---- Seasoning -----------------------------------------------------------------------------

engine::Task<> Seasoner::SeasonAll(engine::CancellationToken token) {
    // The destructor clears the flag however the coroutine is left, including when a wait inside
    // SeasonSingle unwinds it, so the progress bar and ambient loop do not stay on.
    struct StopsCooking {
        bool& cooking;
        ~StopsCooking() { cooking = false; }
    } stops{_isCooking};
    while (!token.IsCancellationRequested())
        co_await SeasonSingle(token);
}

// Takes one dish through waiting, moving to the spot, seasoning and output. The local copy of the
// dish keeps its recipe at hand even if the queue changes during the waits.
engine::Task<> Seasoner::SeasonSingle(engine::CancellationToken token) {
    _isCooking = false;
    const model::Dish dish = co_await WaitUntillDishAvailable(token);

    // A fresh signal has to exist before StartSeasoning, since the visuals may report the spot
    // during that very call. Creating it afterwards would lose the report and leave the wait below
    // hanging.
    _seasoningSpotReached.emplace();
    if (SeasonerVisuals* shown = Visuals()) {
        shown->StartSeasoning(dish);
    } else {
        // With no visuals nobody would report the spot, so the signal is set here and the wait
        // passes.
        _seasoningSpotReached->TrySetResult();
    }
    co_await _seasoningSpotReached->Wait(token);

    // The flag, start time and duration are set with no wait between them, so OnUpdate cannot see
    // the flag together with the previous dish's times.
    _isCooking = true;
    lastCookingStartTime = engine::Time::RealTime();
    const model::Recipe* recipe = dish.GetRecipe();
    // Worked out once per dish: a stat change during seasoning affects the next dish, not this
    // one.
    _currentSeasoningDuration =
        recipe ? model::StatsExtensions::GetEffectiveSeasoningTime(*recipe, combat::CurrentStats().cooking)
               : model::StatsExtensions::MINIMUM_SEASONING_TIME;
    RefreshDisplayBlocks(true);
    co_await engine::Delay(_currentSeasoningDuration, token);

    // The head leaves only now, because GetDisplayedRecipe reads it during seasoning. Input()
    // hands out the queue itself, so it is checked for being empty first.
    if (!_input.empty()) _input.pop_front();
    // Rolled at the end with the stats of that moment, unlike the duration, which was fixed at the
    // start.
    const bool extra =
        foundation::RandomExtensions::TryRoll(combat::CurrentStats().cooking.seasoningExtraChance);
    QueueSeasonedDishOutput(model::Dish(recipe, extra ? 2 : 1));
    RefreshDisplayBlocks(true);
}

// Checks once a frame and copies the head without removing it; SeasonSingle pops it when the
// seasoning is over.
engine::Task<model::Dish> Seasoner::WaitUntillDishAvailable(engine::CancellationToken token) {
    while (_input.empty())
        co_await engine::NextFrame(token);
    co_return _input.front();
}

void Seasoner::NotifySeasoningSpotReached() {
    if (_seasoningSpotReached) _seasoningSpotReached->TrySetResult();
}

// ---- Output and take-out -------------------------------------------------------------------

void Seasoner::QueueSeasonedDishOutput(const model::Dish& dish) {
    const Arrivals::Handle reservation = _pendingOutputArrivals.Reserve(dish);
    SeasonerVisuals* shown = Visuals();
    if (!shown) {
        _pendingOutputArrivals.Arrive(reservation,
                                      [this](const model::Dish& done) { CommitOutputDish(done); });
        return;
    }
    const engine::Ref<Seasoner> self(this);
    shown->FinishSeasoning(
        dish,
        [self, reservation] {
            if (Seasoner* station = self.TryGet())
                station->_pendingOutputArrivals.Arrive(
                    reservation, [station](const model::Dish& done) { station->CommitOutputDish(done); });
        },
        [self, reservation] {
            if (Seasoner* station = self.TryGet())
                station->_pendingOutputArrivals.Cancel(
                    reservation, [station](const model::Dish& done) { station->CommitOutputDish(done); });
        });
}

void Seasoner::CommitOutputDish(const model::Dish& dish) {
    _output.push_back(dish);
    // This refreshes the slots too, but returns early on a locked station, which still finishes
    // its dishes; the separate refresh below covers that case.
    UpdateInteractableState();
    RefreshDisplayBlocks(false);
}

// The dish counts more than its sprite: if the sprite is missing or dead, the dish is still handed
// out, with true and an empty visuals reference. On false both outputs are empty.
bool Seasoner::TryDequeue(model::Dish& dish, engine::Ref<effects::Item>& visuals) {
    visuals = {};
    if (!Unlocked() || _output.empty()) {
        dish = {};
        return false;
    }
    dish = _output.front();
    _output.pop_front();
    if (!TryGetOutputVisual(visuals)) {
        engine::Log::Warning("Seasoner lost sync between logical output and visuals.", *this);
        visuals = {};
    }
    return true;
}

bool Seasoner::TryGetOutputVisual(engine::Ref<effects::Item>& visuals) {
    SeasonerVisuals* shown = Visuals();
    return shown && shown->TryTakeOutputVisual(visuals) && visuals.IsAlive();
}

void Seasoner::OnInteract() {
    combat::PlayerKitchenController* carrier = Carrier();
    // Free hands are checked before dequeuing, because a dish popped from _output has no way back.
    // Interaction ticks call this as well, so holding on takes one dish per tick until the hands
    // are full or the output is empty.
    if (!Unlocked() || !carrier || !carrier->CanHold()) return;
    model::Dish dish;
    engine::Ref<effects::Item> visuals;
    if (!TryDequeue(dish, visuals)) return;
    carrier->CarryFood(dish, visuals.TryGet());
    UpdateInteractableState();
}

// ---- Interaction state ---------------------------------------------------------------------

void Seasoner::UpdateInteractableState() {
    InteractionModule* zone = _interactionModule.TryGet();
    engine::SceneObject* capacityText = _capacityFullText.TryGet();
    if (!Unlocked()) {
        if (zone) {
            zone->SetPairingEnabled(false);
            zone->SetInteractionEnabled(false);
        }
        if (capacityText) capacityText->SetActive(false);
        return;
    }
    const combat::PlayerKitchenController* carrier = Carrier();
    const bool canHold = carrier && carrier->CanHold();
    if (zone) {
        zone->SetPairingEnabled(true);
        zone->SetInteractionEnabled(!_output.empty() && canHold);
    }
    if (capacityText) capacityText->SetActive(!_output.empty() && !canHold);
    RefreshDisplayBlocks(false);
}

// The zone keeps the multiplier it was given, so it has to be passed again whenever the stats may
// have changed.
void Seasoner::UpdateInteractableCooldown() {
    if (InteractionModule* zone = _interactionModule.TryGet())
        zone->SetInteractionCooldownMultiplier(combat::CurrentStats().cooking.potPickupRateMultiplier);
}

// ---- Events --------------------------------------------------------------------------------

void Seasoner::OnStatsChanged() {
    UpdateInteractableState();
    UpdateInteractableCooldown();
    RefreshDisplayBlocks(false);
}

void Seasoner::OnPlayerInventoryChanged(const model::ItemUnion&, std::uint64_t) {
    OnGameplayScreenClosed();
}

// Also the path for bank changes: the mirror holds copied counts and has to be rebuilt before the
// slots are drawn from it.
void Seasoner::OnGameplayScreenClosed() {
    if (UsesAutoStockedMirror()) SyncMirroredSpicesFromPlayerInventory();
    RefreshDisplayBlocks(true);
}

void Seasoner::OnPlayerCarriedInventoryChanged() {
    RefreshDisplayBlocks(true);
}

void Seasoner::OnRecipeChanged(const model::Recipe* recipe) {
    _selectedRecipe = recipe;
    // During seasoning the slots belong to the dish on the spot. The selection is stored all the
    // same and is used by a later refresh.
    if (!_isCooking) RefreshDisplayBlocks(true);
}

} // namespace game::kitchen
