/*
 * Keeps the station's interaction zone in step with the game and carries out the hand-in. Events
 * from the zone, the closing screens, the stats, the bank and the cook lead to two updates:
 * whether the zone pairs and accepts input, and how fast input repeats. An interaction takes one
 * dish out of the cook's carried list and its sprite out of the cook's tower, which must stay
 * matched index by index. What `OnCreate` and `OnStart` subscribe, `OnDestroy` removes.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/items/item.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/game_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/seasoner/seasoner_interaction_binder.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace game::kitchen {

namespace {

// The game manager's controller comes first and the static instance is the fallback. The result
// can still be null, so callers test it.
combat::PlayerKitchenController* KitchenCook() {
    if (const flow::GameManager* game = flow::GameManager::Instance()) {
        if (combat::PlayerKitchenController* cook = game->PlayerKitchenController()) return cook;
    }
    return combat::PlayerKitchenController::Instance();
}

// Points into the cook's own list rather than at a copy, so the pointer is fetched anew for each
// use and not stored. Null means there is no cook.
const std::vector<model::ItemUnion>* CarriedDishes() {
    combat::PlayerKitchenController* cook = KitchenCook();
    return cook ? &cook->CarriedInventory() : nullptr;
}

} // namespace

void SeasonerInteractionBinder::Describe(engine::Schema<SeasonerInteractionBinder>& schema) {
    schema.Field("_seasoner", &SeasonerInteractionBinder::_seasoner).Required();
    schema.Field("_interactionModule", &SeasonerInteractionBinder::_interactionModule).Required();
}

// Read from the current stats on each call, with no flag kept here, so an unlock counts from the
// next query on.
bool SeasonerInteractionBinder::Unlocked() const {
    return combat::CurrentStats().cooking.IsSeasoningStationUnlocked();
}

void SeasonerInteractionBinder::OnCreate() {
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Add(this, &SeasonerInteractionBinder::UpdateInteractableState);
        zone->OnInteractStarted.Add(this, &SeasonerInteractionBinder::OnInteract);
        zone->OnInteractTick.Add(this, &SeasonerInteractionBinder::OnInteract);
        zone->OnInteractionBlocked.Add(this, &SeasonerInteractionBinder::OnInteractionBlocked);
    }
    flow::GameManager::OnGameplayScreenClosed.Add(this, &SeasonerInteractionBinder::UpdateInteractableState);
    ui::KitchenUIManager::OnUpgradeScreenClosed.Add(this,
                                                    &SeasonerInteractionBinder::UpdateInteractableCooldown);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &SeasonerInteractionBinder::OnStatsChanged);
    // The bank is subscribed to only when a save handler exists. `_bank` remembers which one it
    // was, so that `OnDestroy` takes the handler off that same bank.
    if (model::SaveDataHandler::Instance()) {
        _bank = model::UnsafeResourceBankRef(model::PlayerInventory::Instance());
        _bank.Bank()->InventoryChanged().Add(this, &SeasonerInteractionBinder::OnPlayerInventoryChanged);
    }
}

void SeasonerInteractionBinder::OnStart() {
    // The cook is made after the stations in the scene, so it is looked for once everything exists.
    if (combat::PlayerKitchenController* cook = KitchenCook()) {
        // Kept because `KitchenCook` may give another controller, or none, by the time the handler
        // has to be removed.
        _carrier = cook;
        cook->OnFoodAddedToInventory.Add(this, &SeasonerInteractionBinder::OnDishAddedToPlayerInventory);
    }
    // Taking the present mode as already seen keeps the first `OnUpdate` from reporting a change
    // that never happened. The two updates below set the zone up once, since the events only
    // report later changes.
    if (const Seasoner* station = _seasoner.TryGet())
        _lastObservedSpiceSupplyMode = station->CurrentSpiceSupplyMode();
    UpdateInteractableState();
    UpdateInteractableCooldown();
}

// The supply mode is polled: the zone is judged again only in a frame where the mode differs from
// the last one seen.
void SeasonerInteractionBinder::OnUpdate() {
    const Seasoner* station = _seasoner.TryGet();
    if (!station || station->CurrentSpiceSupplyMode() == _lastObservedSpiceSupplyMode) return;
    _lastObservedSpiceSupplyMode = station->CurrentSpiceSupplyMode();
    UpdateInteractableState();
}

void SeasonerInteractionBinder::OnDestroy() {
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Remove(this, &SeasonerInteractionBinder::UpdateInteractableState);
        zone->OnInteractStarted.Remove(this, &SeasonerInteractionBinder::OnInteract);
        zone->OnInteractTick.Remove(this, &SeasonerInteractionBinder::OnInteract);
        zone->OnInteractionBlocked.Remove(this, &SeasonerInteractionBinder::OnInteractionBlocked);
    }
    // These events are static and outlive this component, so their handlers have to go without any
    // condition, unlike those on objects that may already be gone.
    flow::GameManager::OnGameplayScreenClosed.Remove(this,
                                                     &SeasonerInteractionBinder::UpdateInteractableState);
    ui::KitchenUIManager::OnUpgradeScreenClosed.Remove(
        this, &SeasonerInteractionBinder::UpdateInteractableCooldown);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &SeasonerInteractionBinder::OnStatsChanged);
    if (model::ResourceBank* bank = _bank.Bank())
        bank->InventoryChanged().Remove(this, &SeasonerInteractionBinder::OnPlayerInventoryChanged);
    if (combat::PlayerKitchenController* cook = _carrier.TryGet())
        cook->OnFoodAddedToInventory.Remove(this, &SeasonerInteractionBinder::OnDishAddedToPlayerInventory);
}

// A locked station closes pairing and interaction and returns before it touches the display. An
// unlocked one keeps pairing on even when it can take nothing; only interaction then closes, until
// a carried dish can be seasoned.
void SeasonerInteractionBinder::UpdateInteractableState() {
    InteractionModule* zone = _interactionModule.TryGet();
    if (!zone) return;
    if (!Unlocked()) {
        zone->SetPairingEnabled(false);
        zone->SetInteractionEnabled(false);
        return;
    }
    zone->SetPairingEnabled(true);
    Seasoner* station = _seasoner.TryGet();
    const std::vector<model::ItemUnion>* carried = CarriedDishes();
    zone->SetInteractionEnabled(station && carried && !carried->empty() &&
                                static_cast<bool>(station->FindOptimalDish(carried)));
    if (station) station->RefreshDisplayBlocks(true);
}

void SeasonerInteractionBinder::UpdateInteractableCooldown() {
    if (InteractionModule* zone = _interactionModule.TryGet())
        zone->SetInteractionCooldownMultiplier(combat::CurrentStats().cooking.seasoningDepositRateMultiplier);
}

// Serves the first press and every held tick alike, and hands in at most one dish per call. All
// conditions are tested again each time, because the last dish may have left the arms on the tick
// before.
void SeasonerInteractionBinder::OnInteract() {
    combat::PlayerKitchenController* cook = KitchenCook();
    Seasoner* station = _seasoner.TryGet();
    if (!Unlocked() || !cook || !station || cook->CarriedInventory().empty()) return;
    std::vector<model::ItemUnion>& carried = cook->CarriedInventory();

    const model::Dish dish = station->FindOptimalDish(&carried);
    if (!dish) {
        ShowMissingSpiceFeedback(&carried);
        return;
    }
    // The index is that of the first equal entry, and it serves both the list and the tower. If
    // the second and third dishes are equal, index 1 is used for both, so list and sprites stay
    // aligned.
    const auto found = std::ranges::find(carried, model::ItemUnion(dish));
    const auto index = static_cast<std::int32_t>(found - carried.begin());
    effects::ItemTower& tower = cook->FoodTower();
    engine::Ref<effects::Item> sprite;
    // The sprite leaves the tower before the station is asked, so that it can be passed along. The
    // list entry is erased only once the station accepts; on refusal the sprite returns to the
    // same index and the list was never touched.
    tower.Remove(index, sprite);

    const engine::Vector3 start = tower.Parent().Transform().Position();
    if (station->TryAddDishToPot(dish, {start.x, start.y}, sprite.TryGet())) {
        carried.erase(carried.begin() + index);
        // The bank's change came before the dish left the arms: judge the zone again now, or it
        // stays open over dishes it cannot take.
        UpdateInteractableState();
        station->RefreshDisplayBlocks(true);
        cook->TriggerFeedbacks();
        cook->UpdateAnimatorData();
        RisingInteractionSoundManager::Play(SoundType::PlayerInteraction);
    } else if (effects::Item* visual = sprite.TryGet()) {
        tower.Add(*visual, index);
    }
}

void SeasonerInteractionBinder::ShowMissingSpiceFeedback(const std::vector<model::ItemUnion>* carried) {
    Seasoner* station = _seasoner.TryGet();
    if (!station) return;
    if (const model::Dish missing = station->FindFirstSeasonableDishMissingSpice(carried))
        station->ShowMissingSpiceFeedback(missing.GetRecipe()->Spice());
}

// Nothing is shown while the station is locked, so a blocked press there stays without an answer.
void SeasonerInteractionBinder::OnInteractionBlocked() {
    if (Unlocked()) ShowMissingSpiceFeedback(CarriedDishes());
}

// Stats decide both the unlock and the deposit rate, so both updates run.
void SeasonerInteractionBinder::OnStatsChanged() {
    UpdateInteractableState();
    UpdateInteractableCooldown();
}

// Neither argument is used: whichever item changed, the whole zone is judged again.
void SeasonerInteractionBinder::OnPlayerInventoryChanged(const model::ItemUnion&, std::uint64_t) {
    UpdateInteractableState();
}

void SeasonerInteractionBinder::OnDishAddedToPlayerInventory() {
    const InteractionModule* zone = _interactionModule.TryGet();
    // Without a paired zone the work can wait, because entering the range runs the same update.
    if (zone && zone->IsPaired()) UpdateInteractableState();
}

} // namespace game::kitchen
