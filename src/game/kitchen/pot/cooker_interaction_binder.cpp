/*
 * Moves ingredients from the bank to the pot each time the interaction zone reports a start or a
 * tick. Each throw first settles how many units it carries, then plans them on copies of both
 * inventories, and only then takes the planned stacks from the real bank and offers them to the
 * pot. The stat-driven deposit rate is split between the zone's cooldown and the units per throw,
 * so the two calculations must stay in step. The unit fraction still owed is the only state kept
 * between throws.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/game_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_binder_extensions.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/cooker_interaction_binder.h>
#include <game/kitchen/pot/kitchen_cook.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace game::kitchen {

namespace {

float DepositRate() {
    return combat::CurrentStats().cooking.potDepositRateMultiplier;
}

/// The bank when a save handler is enabled.
model::Inventory<model::ItemUnion>* TryBank() {
    // The handler is tested first because PlayerInventory::Instance() raises without one.
    return model::SaveDataHandler::Instance() ? &model::PlayerInventory::Instance() : nullptr;
}

} // namespace

void CookerInteractionBinder::Describe(engine::Schema<CookerInteractionBinder>& schema) {
    schema.Field("_cooker", &CookerInteractionBinder::_cooker).Required();
    schema.Field("_interactionModule", &CookerInteractionBinder::_interactionModule).Required();
    // The lower bound keeps the cap usable as a divisor in GetIngredientValuePerThrow.
    schema
        .Field("_maxSingleIngredientThrowsPerSecond",
               &CookerInteractionBinder::_maxSingleIngredientThrowsPerSecond)
        .AtLeast(1.f);
}

model::Inventory<model::ItemUnion>& CookerInteractionBinder::Inventory() {
    return model::PlayerInventory::Instance();
}

void CookerInteractionBinder::OnCreate() {
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Add(this, &CookerInteractionBinder::UpdateInteractableState);
        // Start and tick share one handler, so the first press already throws and holding repeats
        // the same step.
        zone->OnInteractStarted.Add(this, &CookerInteractionBinder::OnInteract);
        zone->OnInteractTick.Add(this, &CookerInteractionBinder::OnInteract);
    }
    flow::GameManager::OnGameplayScreenClosed.Add(this, &CookerInteractionBinder::UpdateInteractableState);
    ui::KitchenUIManager::OnUpgradeScreenClosed.Add(this,
                                                    &CookerInteractionBinder::UpdateInteractableCooldown);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &CookerInteractionBinder::UpdateInteractableCooldown);
}

void CookerInteractionBinder::OnStart() {
    // The events subscribed to in OnCreate report later changes only, so the starting state is set
    // here.
    UpdateInteractableState();
    UpdateInteractableCooldown();
}

// Mirrors OnCreate entry by entry. The static events can outlive this component, and a handler
// left behind would be called on a destroyed object.
void CookerInteractionBinder::OnDestroy() {
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnPlayerEnterRange.Remove(this, &CookerInteractionBinder::UpdateInteractableState);
        zone->OnInteractStarted.Remove(this, &CookerInteractionBinder::OnInteract);
        zone->OnInteractTick.Remove(this, &CookerInteractionBinder::OnInteract);
    }
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &CookerInteractionBinder::UpdateInteractableState);
    ui::KitchenUIManager::OnUpgradeScreenClosed.Remove(this,
                                                       &CookerInteractionBinder::UpdateInteractableCooldown);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this,
                                                    &CookerInteractionBinder::UpdateInteractableCooldown);
}

void CookerInteractionBinder::UpdateInteractableState() {
    InteractionModule* zone = _interactionModule.TryGet();
    if (!zone) return;
    const model::Inventory<model::ItemUnion>* bank = TryBank();
    const Cooker* cooker = _cooker.TryGet();
    // Either reference missing disables the zone. OnInteract also ends here, so the zone closes
    // once the last usable ingredient is gone.
    zone->SetInteractionEnabled(bank && !bank->Empty() && cooker && cooker->CanDepositInventoryToPot(*bank));
}

void CookerInteractionBinder::UpdateInteractableCooldown() {
    if (InteractionModule* zone = _interactionModule.TryGet())
        zone->SetInteractionCooldownMultiplier(GetCappedCooldownMultiplier());
}

// Needs a live zone with a base cooldown above 0; both callers check that first. A multiplier of 3
// over a base of 0.5 s gives 6 throws per second.
float CookerInteractionBinder::WantedRate() const {
    return DepositRate() / _interactionModule.Get().BaseInteractionCooldown();
}

float CookerInteractionBinder::GetCappedCooldownMultiplier() const {
    const InteractionModule* zone = _interactionModule.TryGet();
    if (!zone || !(zone->BaseInteractionCooldown() > 0.f)) return DepositRate();
    // Below the cap this gives back the plain multiplier. With base 0.5 and cap 60, a multiplier
    // of 10 wants 20 per second and stays 10; a multiplier of 60 wants 120, is held to 60 and
    // becomes 30.
    return zone->BaseInteractionCooldown() * std::min(WantedRate(), _maxSingleIngredientThrowsPerSecond);
}

double CookerInteractionBinder::GetIngredientValuePerThrow() const {
    const InteractionModule* zone = _interactionModule.TryGet();
    if (!zone || !(zone->BaseInteractionCooldown() > 0.f)) return 1.0;
    const float rate = WantedRate();
    if (rate <= _maxSingleIngredientThrowsPerSecond) return 1.0;
    // A wanted rate of 120 against a cap of 60 gives 2 units per throw, which makes up for the
    // throws the cooldown leaves out.
    return static_cast<double>(rate / _maxSingleIngredientThrowsPerSecond);
}

std::uint64_t CookerInteractionBinder::GetDepositsForThisThrow() {
    const double value = GetIngredientValuePerThrow();
    // Not-a-number (a rate that makes no sense) throws one unit, as at the cap.
    if (!(value > 1.0)) {
        _depositValueRemainder = 0.0;
        return 1;
    }
    // At 2.5 units per throw the first sum is 2.5, giving 2 with 0.5 carried; the next is 3.0,
    // giving 3 with nothing left, so two throws move 5 units.
    const double sum = value + _depositValueRemainder;
    const double whole = std::floor(sum);
    const std::uint64_t units = engine::SaturatingCast<std::uint64_t>(whole);
    _depositValueRemainder = sum - whole;
    return units;
}

bool CookerInteractionBinder::TryBuildDepositPlan(std::uint64_t depositsToPlan,
                                                  model::Inventory<model::ItemUnion>& depositPlan) const {
    depositPlan = model::Inventory<model::ItemUnion>();
    const Cooker* cooker = _cooker.TryGet();
    const model::Inventory<model::ItemUnion>* realBank = TryBank();
    if (!cooker || !realBank || !cooker->CurrentRecipe()) return false;
    const model::Recipe& recipe = *cooker->CurrentRecipe();
    // Planning spends from and fills these copies, so each choice sees the units planned before it
    // while the real inventories stay untouched.
    model::Inventory<model::ItemUnion> bank = realBank->Clone();
    model::Inventory<model::ItemUnion> pot = cooker->Input().Clone();
    // For a recipe of 2 A and 1 B, an empty pot and 3 units, A is chosen until its count reaches
    // 2, then B, so the plan holds A x2 and B x1.
    for (std::uint64_t i = 0; i < depositsToPlan; ++i) {
        const std::int32_t index =
            InteractionBinderExtensions::FindOptimalIngredient(recipe.Entries(), bank.Stacks(), pot.Stacks());
        if (index < 0 || index >= bank.Count()) break;
        const model::ItemUnion item = bank.Stacks()[static_cast<std::size_t>(index)].obj;
        const model::Resource* resource = item.AsResource();
        // Stops rather than skips: with the copies unchanged, the next pass would choose the same
        // ingredient again.
        if (!resource || !cooker->CanAddIngredientToPot(*resource)) break;
        model::StackedObject<model::ItemUnion> taken;
        if (!model::InventoryManagement::TryTake(bank, item, 1, taken)) break;
        model::InventoryManagement::TryAdd(pot, taken);
        model::InventoryManagement::TryAdd(depositPlan, taken);
    }
    return !depositPlan.Empty();
}

void CookerInteractionBinder::OnInteract() {
    model::Inventory<model::ItemUnion>* bank = TryBank();
    Cooker* cooker = _cooker.TryGet();
    if (!bank || bank->Empty() || !cooker) return;
    const std::uint64_t units = GetDepositsForThisThrow();
    auto plan = model::Inventory<model::ItemUnion>::WithoutList(); // the plan brings its own
    if (units == 0 || !TryBuildDepositPlan(units, plan)) return;

    engine::Vector2 start(Transform().Position());
    if (combat::PlayerKitchenController* cook = KitchenCook())
        start = engine::Vector2(cook->FoodTower().Parent().Transform().Position());
    for (const model::StackedObject<model::ItemUnion>& stack : plan.Stacks()) {
        model::StackedObject<model::ItemUnion> taken;
        // The stack leaves the bank before it is offered to the pot, so a refusal has to put it
        // back below or the ingredients would be lost.
        if (!model::InventoryManagement::TryTake(*bank, stack.obj, stack.stacks, taken)) continue;
        const model::Resource* resource = taken.obj.AsResource();
        if (!resource || !cooker->TryAddIngredientToPot(*resource, taken.stacks, start))
            model::InventoryManagement::TryAdd(*bank, taken);
    }
    UpdateInteractableState();
    RisingInteractionSoundManager::Play(SoundType::PlayerInteraction);
}

} // namespace game::kitchen
