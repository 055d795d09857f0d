/*
 * Takes dishes from the player, queues them and sells them one at a time for the resource in
 * _sellFor. OnInteract pops a dish from the cook; with a visual it reserves a place and joins
 * _foodQueue after its flight, without one it joins at once. Alongside, a loop started in OnStart
 * waits for a dish, lets its selling time pass and has SellInstant remove it, pay for it and raise
 * the sold events. Deposits and sales both refresh the interaction zone, because both change
 * whether another dish fits.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/towers/item_tower_extensions.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/dish_extensions.h>
#include <game/model/items/resource.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/numbers/resource_number.h>

namespace game::kitchen {

void DishSeller::Describe(engine::Schema<DishSeller>& schema) {
    schema.Field("_loadingBar", &DishSeller::_loadingBar);
    schema.Field("_foodTowerController", &DishSeller::_foodTowerController);
    schema.Field("_interactionModule", &DishSeller::_interactionModule);
    schema.Field("_sellFor", &DishSeller::_sellFor).Required();
    schema.Field("_OnSellFeedback", &DishSeller::_OnSellFeedback);
    schema.Field("_resourceNumberParent", &DishSeller::_resourceNumberParent);
    schema.Field("_moneyNumberColor", &DishSeller::_moneyNumberColor);
    schema.Field("_addItemAnimation", &DishSeller::_addItemAnimation);
    schema.Operation("OnInteract", &DishSeller::OnInteract);
    schema.Operation("UpdateInteractableState", &DishSeller::UpdateInteractableState);
}

effects::ItemTower& DishSeller::Tower() const {
    return _foodTowerController.Get();
}

// ---- Life ----------------------------------------------------------------------------------

void DishSeller::OnCreate() {
    // The subscriptions last from creation to destruction, not just while enabled, so a hidden
    // counter still follows stats and upgrades.
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnInteractStarted.Add(this, &DishSeller::OnInteract);
        zone->OnInteractTick.Add(this, &DishSeller::OnInteract);
        zone->OnPlayerEnterRange.Add(this, &DishSeller::UpdateInteractableState);
    }
    ui::KitchenUIManager::OnUpgradeScreenClosed.Add(this, &DishSeller::UpdateInteractableCooldown);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &DishSeller::OnStatsChanged);
}

void DishSeller::OnDestroy() {
    if (InteractionModule* zone = _interactionModule.TryGet()) {
        zone->OnInteractStarted.Remove(this, &DishSeller::OnInteract);
        zone->OnInteractTick.Remove(this, &DishSeller::OnInteract);
        zone->OnPlayerEnterRange.Remove(this, &DishSeller::UpdateInteractableState);
    }
    // These two events are static and outlive the counter, so its handlers have to come off here.
    ui::KitchenUIManager::OnUpgradeScreenClosed.Remove(this, &DishSeller::UpdateInteractableCooldown);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &DishSeller::OnStatsChanged);
}

void DishSeller::OnEnable() {
    // Flights that started while the counter was hidden land first, so that their dishes are
    // queued; then the tower shows exactly the queue, in its order, whichever of the counter and
    // its line of customers (which matches it too) is enabled first.
    if (effects::ItemTower* tower = _foodTowerController.TryGet()) {
        tower->LandFlights();
        effects::ItemTowerExtensions::MatchInventory(*tower, _foodQueue);
    }
}

void DishSeller::OnDisable() {
    // Only the visuals go. The queue keeps its dishes, and OnEnable rebuilds the tower from it.
    if (effects::ItemTower* tower = _foodTowerController.TryGet()) tower->Clear();
}

void DishSeller::OnStart() {
    // Tied to destruction rather than to disabling, so there is one selling loop for the counter's
    // whole life.
    SellAll(DestructionToken()).Forget();
    UpdateInteractableState();
    UpdateInteractableCooldown();
}

void DishSeller::OnUpdate() {
    UpdateSellingProgress();
}

void DishSeller::OnStatsChanged() {
    UpdateInteractableCooldown();
    UpdateSellingProgress();
}

// ---- Hand-overs ----------------------------------------------------------------------------

void DishSeller::OnInteract() {
    // Tested before the pop: once PopFirst has taken the dish from the cook, it must have a place
    // here. Each start or tick of the interaction moves one dish at most.
    if (!CanDeposit()) return;
    combat::PlayerKitchenController* cook = combat::PlayerKitchenController::Instance();
    if (!cook) return;
    engine::Ref<effects::Item> visuals;
    const model::ItemUnion dish = cook->PopFirst(visuals);
    if (!dish) return;
    DepositFood(dish, visuals.TryGet());
    UpdateInteractableState();
}

void DishSeller::DepositFood(const model::ItemUnion& foodUnion, effects::Item* visuals) {
    if (!visuals || visuals->Object().IsDestroyRequested()) {
        DepositFood(foodUnion);
        return;
    }
    if (!_foodTowerController) {
        // Nowhere to fly to: a flight that cannot land would hold back every later one.
        visuals->Release();
        DepositFood(foodUnion);
        return;
    }
    // Reserved before the flight begins, so the dish counts toward the capacity while in the air
    // and keeps its place in the order of hand-over.
    Reservation reservation = _pendingFoodArrivals.Reserve(foodUnion);
    UpdateInteractableState();
    DepositFoodAnimated(engine::Ref<effects::Item>(visuals), std::move(reservation), DestructionToken())
        .Forget();
}

// The direct way in: no reservation and no flight, so the queue and the tower both get the dish
// within this call.
void DishSeller::DepositFood(const model::ItemUnion& foodUnion) {
    _foodQueue.push_back(foodUnion);
    if (effects::ItemTower* tower = _foodTowerController.TryGet())
        effects::ItemTowerExtensions::Add(*tower, foodUnion, -1);
    UpdateInteractableState();
}

// Unlike DepositFood this leaves the tower alone, because the flight has already brought the
// visual there.
void DishSeller::CommitDepositedFood(const model::ItemUnion& foodUnion) {
    _foodQueue.push_back(foodUnion);
    UpdateInteractableState();
}

engine::Task<> DishSeller::DepositFoodAnimated(engine::Ref<effects::Item> visuals, Reservation reservation,
                                               engine::CancellationToken token) {
    const auto commit = [this](const model::ItemUnion& dish) { CommitDepositedFood(dish); };
    bool cancelled = false;
    try {
        co_await effects::ItemTowerAddAnimation::AddAnimatedUntilArrival(_foodTowerController, visuals,
                                                                         _addItemAnimation, token);
    } catch (const engine::OperationCanceledError&) {
        cancelled = true;
    }
    if (cancelled) {
        // The dish is dropped; the dishes landed behind it still join the queue in order.
        _pendingFoodArrivals.Cancel(reservation, commit);
        if (effects::Item* item = visuals.TryGet()) item->Release();
        UpdateInteractableState();
        co_return;
    }
    // A dish that lands before an earlier one is held back. If B lands before A, nothing is queued
    // for B until A lands or is cancelled.
    _pendingFoodArrivals.Arrive(reservation, commit);
}

bool DishSeller::CanDeposit() const {
    // Dishes in flight count as well: 3 queued and 2 flying take 5 places.
    const std::size_t queued =
        _foodQueue.size() + static_cast<std::size_t>(_pendingFoodArrivals.PendingCount());
    if (queued >= static_cast<std::size_t>(DEFAULT_CAPACITY)) return false;
    if (const combat::PlayerKitchenController* cook = combat::PlayerKitchenController::Instance())
        return cook->HasLandedFood();
    // Without a cook only the capacity decides; OnInteract then returns before taking anything.
    return true;
}

void DishSeller::UpdateInteractableState() {
    if (InteractionModule* zone = _interactionModule.TryGet()) zone->SetInteractionEnabled(CanDeposit());
}

void DishSeller::UpdateInteractableCooldown() {
    if (InteractionModule* zone = _interactionModule.TryGet())
        zone->SetInteractionCooldownMultiplier(combat::CurrentStats().cooking.shopDepositRateMultiplier);
}

// ---- Selling -------------------------------------------------------------------------------

bool DishSeller::CanSell() const {
    return !_foodQueue.empty();
}

float DishSeller::GetCurrentSellingTime() const {
    const model::Cooking& cooking = combat::CurrentStats().cooking;
    // With an empty queue the dish sold last stands in, so the duration can still be worked out
    // between sales.
    const model::ItemUnion& dish = _foodQueue.empty() ? _lastSoldDish : _foodQueue.front();
    const model::Recipe* recipe = dish.AsDish().GetRecipe();
    float seconds = MIN_SELLING_TIME;
    if (recipe) {
        // A recipe of 6 s at a multiplier of 2 takes 3 s. A dish without a recipe keeps the
        // minimum.
        const float natural = recipe->SellingTime() / cooking.shopSellSpeedMultiplier;
        // Written so that not-a-number (0 over 0) takes the floor too.
        if (natural >= MIN_SELLING_TIME) seconds = natural;
    }
    // A combo stat of 0 gives no bonus (its ratio would be no number at all).
    float combo = 0.f;
    // A combo of 3 against a stat of 6 gives 0.5, which turns 4 s into 3 s. The minimum was
    // applied before this, so a full combo can go down to half of MIN_SELLING_TIME.
    if (cooking.sellingCombo > 0)
        combo = std::min(static_cast<float>(_sellingCombo) / static_cast<float>(cooking.sellingCombo), 1.f);
    // s (1 - c / 2): a full combo halves the sale. Written so, an endless sale (a speed of 0) stays
    // endless instead of turning into no number.
    return seconds * (1.f - combo * 0.5f);
}

float DishSeller::SellProgress() const {
    // Uses the same clock and duration as the wait in SellInternal, so the bar fills as the sale
    // ends. A change of duration shifts it at once: 2 s into a sale is 0.5 of 4 s but 0.67 of 3 s.
    return (engine::Time::RealTime() - _lastSellStartTime) / GetCurrentSellingTime();
}

engine::Task<> DishSeller::SellAll(engine::CancellationToken token) {
    // Each sale is awaited before the next begins, so two never overlap.
    while (!token.IsCancellationRequested())
        co_await SellSingle(token);
}

engine::Task<> DishSeller::SellSingle(engine::CancellationToken token) {
    co_await engine::WaitUntil([this] { return CanSell(); }, token);
    co_await SellInternal(token);
}

engine::Task<> DishSeller::SellInternal(engine::CancellationToken token) {
    // Taken once a dish is there, so idle time before it does not count toward the sale.
    _lastSellStartTime = engine::Time::RealTime();
    _isCurrentlySelling = true;
    // The duration is read at every test, so stats and the combo act on a sale under way.
    co_await engine::WaitWhile(
        [this] { return engine::Time::RealTime() - _lastSellStartTime < GetCurrentSellingTime(); }, token);
    SellInstant();
}

void DishSeller::SellInstant() {
    // Lowered before the early return and before UpdateSellingProgress below, which hides the bar
    // because of it.
    _isCurrentlySelling = false;
    if (_foodQueue.empty()) return;
    // A copy, since pop_front destroys the front element while the dish is still needed for its
    // value and the event.
    const model::ItemUnion dish = _foodQueue.front();
    _foodQueue.pop_front();
    _lastSoldDish = dish;

    const std::uint64_t amount =
        model::DishExtensions::SellingValue(dish.AsDish(), combat::CurrentStats().cooking);
    model::PlayerInventory::TryAddAndReveal(_sellFor.Get(), amount);

    // The combo grows by one per sale but never beyond the dishes still waiting: a combo of 4 with
    // 2 left becomes 2, and selling the last dish resets it to 0. The sum is made in size_t, so it
    // cannot wrap at the 32-bit limit before the minimum is taken.
    _sellingCombo = static_cast<std::uint32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(_sellingCombo) + 1u, _foodQueue.size()));

    UpdateInteractableState();
    UpdateSellingProgress();

    const flow::RunManager* run = flow::RunManager::Instance();
    // During a round the sale still pays and raises its events, only without the show. Without a
    // run manager the show plays.
    if (!run || !run->RoundInProgress()) ShowSaleCosmetics(amount);

    // Raised last, when the queue, the combo and the payment are settled, so listeners see the
    // finished sale.
    FoodSold.Raise(dish);
    FoodSoldStatic.Raise();
}

void DishSeller::ShowSaleCosmetics(std::uint64_t amount) {
    TriggerFeedbacks();
    ui::ResourceNumbersSpawner* numbers = ui::ResourceNumbersSpawner::Instance();
    const engine::SceneObject* anchor = _resourceNumberParent.TryGet();
    // The number needs both a spawner and an anchor; the feedback and the sound do not depend on
    // them.
    if (numbers && anchor) {
        const engine::Vector3 position = anchor->Transform().Position();
        numbers->ShowNumber({position.x, position.y}, amount, _sellFor.Get().Icon(), _moneyNumberColor);
    }
    RisingInteractionSoundManager::Play(SoundType::ShopSale);
}

void DishSeller::TriggerFeedbacks() {
    engine::FeedbackPlayer* feedback = _OnSellFeedback.TryGet();
    if (!feedback) return;
    // Sales can follow faster than the feedback plays. Restoring the initial values first keeps a
    // replay from starting at half-animated ones.
    if (feedback->IsPlaying()) {
        feedback->Stop();
        feedback->RestoreInitialValues();
    }
    feedback->Play();
}

void DishSeller::UpdateSellingProgress() {
    engine::Image* bar = _loadingBar.TryGet();
    if (!bar) return;
    bar->Object().SetActive(_isCurrentlySelling);
    // Set only during a sale, because the start time it is measured from belongs to the current
    // sale.
    if (_isCurrentlySelling) bar->SetFillAmount(SellProgress());
}

} // namespace game::kitchen
