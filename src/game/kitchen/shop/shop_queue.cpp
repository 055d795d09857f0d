/*
 * Fills and empties the line in the enable and disable hooks, and moves it one step at each
 * FoodSold event. A sale runs in order: take sprite 0 off the tower, pop the front customer, start
 * its walk to the exit, restart the steps of those left, then fill the free slots at the back.
 * Steps and entries run on tokens from _sellCTS, which WalkInQueueAll cancels at the next sale;
 * exit walks use the customer's own token. _visibleCustomerPrefabs lists the looks taken, so that
 * GetAvailableCustomerPrefab can prefer an unused one.
 */
#include <cmath>
#include <string>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/random.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <game/effects/items/item.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/towers/item_tower_extensions.h>
#include <game/effects/vfx_particle_system.h>
#include <game/effects/vfx_pool.h>
#include <game/kitchen/shop/customers_pool.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/kitchen/shop/shop_queue.h>

namespace game::kitchen {

void ShopQueue::Area::Describe(engine::Schema<Area>& schema) {
    schema.Field("x", &Area::x);
    schema.Field("y", &Area::y);
    // A size of 0 or more keeps the bounds of the random ranges in order and the right edge from
    // falling left of x.
    schema.Field("width", &Area::width).AtLeast(0.f);
    schema.Field("height", &Area::height).AtLeast(0.f);
}

// Only the counter is required. Without a tower no sprites are handed out, without customer
// templates the line stays empty, and without _sellVFX sales play no effect.
void ShopQueue::Describe(engine::Schema<ShopQueue>& schema) {
    schema.Field("_dishSeller", &ShopQueue::_dishSeller).Required();
    schema.Field("_foodTower", &ShopQueue::_foodTower);
    schema.Field("_customerPrefabs", &ShopQueue::_customerPrefabs);
    schema.Field("_sellVFX", &ShopQueue::_sellVFX);
    schema.Field("_queueArea", &ShopQueue::_queueArea);
    schema.Field("_exitArea", &ShopQueue::_exitArea);
    schema.Field("_customerSpacing", &ShopQueue::_customerSpacing);
}

std::int32_t ShopQueue::DesiredCustomersCount() const {
    // No spacing (or no look to show) makes an empty line rather than an endless one.
    if (!(_customerSpacing > 0.f) || _customerPrefabs.empty()) return 0;
    // Rounding up counts a partly fitting slot: width 5 at spacing 2 gives 2.5, so 3 slots, at 0,
    // 2 and 4 from the right edge.
    const float slots = std::ceil(_queueArea.width / _customerSpacing);
    // The cap of 1024 is applied while the value is still a float, so a tiny spacing cannot
    // overflow the integer conversion.
    return slots > 0.f ? static_cast<std::int32_t>(std::min(slots, 1024.f)) : 0;
}

float ShopQueue::MaxDuration() const {
    const DishSeller* seller = _dishSeller.TryGet();
    return seller ? seller->GetCurrentSellingTime() : DishSeller::MIN_SELLING_TIME;
}

// With x -6, width 5 and spacing 1, slot 0 stands at -1 and slot 4 at -5, one unit inside the left
// edge where newcomers start.
float ShopQueue::GetTargetX(std::int32_t index) const {
    return _queueArea.x + _queueArea.width - _customerSpacing * static_cast<float>(index);
}

float ShopQueue::RandomQueueY() const {
    return engine::Random::Range(_queueArea.y, _queueArea.y + _queueArea.height);
}

// ---- Life ----------------------------------------------------------------------------------

void ShopQueue::OnCreate() {
    TryInitializeSellVfxHandle();
}

// The tower is matched and the line filled before subscribing, so the first sale handled finds
// both in place.
void ShopQueue::OnEnable() {
    SyncFoodTower();
    AddMissingCustomersInstant();
    if (DishSeller* seller = _dishSeller.TryGet()) seller->FoodSold.Add(this, &ShopQueue::OnFoodSold);
}

void ShopQueue::OnDisable() {
    for (const engine::Ref<Customer>& customer : _customers)
        foundation::PoolableExtensions::Release(customer);
    // The emptied line lets the next OnEnable count every slot as missing and place from slot 0.
    _customers.clear();
    _visibleCustomerPrefabs.clear();
    if (DishSeller* seller = _dishSeller.TryGet()) seller->FoodSold.Remove(this, &ShopQueue::OnFoodSold);
}

void ShopQueue::OnDestroy() {
    foundation::TryCancel(_sellCTS);
    // The source is optional and starts empty, hence the test before disposing of it.
    if (_sellCTS) _sellCTS->Dispose();
    _sellCTS.reset();
}

void ShopQueue::SyncFoodTower() {
    DishSeller* seller = _dishSeller.TryGet();
    effects::ItemTower* tower = _foodTower.TryGet();
    if (!seller || !tower) return;
    // A flight trimmed by the match would land inside it, its dish queued without a sprite.
    tower->LandFlights();
    // OnFoodSold takes the sprite at index 0 for the dish just sold, so the tower has to follow
    // the queue's order, oldest first.
    effects::ItemTowerExtensions::MatchInventory(*tower, seller->FoodQueue());
}

// ---- Choosing and placing customers --------------------------------------------------------

engine::TemplateRef<Customer> ShopQueue::GetAvailableCustomerPrefab() {
    // A scratch list kept as a member, so its storage is reused from call to call. With looks A, B
    // and C and a list of visible ones holding A and C, only B is left to draw.
    _availableCustomerPrefabs.clear();
    for (const engine::TemplateRef<Customer>& prefab : _customerPrefabs) {
        if (std::find(_visibleCustomerPrefabs.begin(), _visibleCustomerPrefabs.end(), prefab) ==
            _visibleCustomerPrefabs.end())
            _availableCustomerPrefabs.push_back(prefab);
    }
    if (!_availableCustomerPrefabs.empty()) {
        const auto count = static_cast<std::int32_t>(_availableCustomerPrefabs.size());
        return _availableCustomerPrefabs[static_cast<std::size_t>(engine::Random::Range(0, count))];
    }
    if (_customerPrefabs.empty()) return {};
    if (!_warnedNoUniqueCustomerPrefabs) {
        _warnedNoUniqueCustomerPrefabs = true;
        engine::Log::Warning("ShopQueue on '" + Object().Name() +
                                 "' has more visible customers than unique customer prefabs. Duplicate "
                                 "customer visuals may appear.",
                             *this);
    }
    // Every look is taken, so any may be drawn again; _visibleCustomerPrefabs then holds that look
    // twice, one entry per customer.
    const auto count = static_cast<std::int32_t>(_customerPrefabs.size());
    return _customerPrefabs[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

// Records the look as taken before the next pick, so a loop adding several customers does not draw
// the same one while others are free. The customer comes at the origin and the caller places it.
Customer* ShopQueue::GetUniqueCustomer(CustomersPool& pool) {
    const engine::TemplateRef<Customer> prefab = GetAvailableCustomerPrefab();
    if (!prefab) return nullptr;
    _visibleCustomerPrefabs.push_back(prefab);
    return &pool[prefab].Get(engine::Vector3(0.f));
}

void ShopQueue::AddMissingCustomersInstant() {
    CustomersPool* pool = CustomersPool::Instance();
    const std::int32_t missing = DesiredCustomersCount() - static_cast<std::int32_t>(_customers.size());
    if (!pool || missing <= 0) return;
    for (std::int32_t k = 0; k < missing; ++k) {
        Customer* customer = GetUniqueCustomer(*pool);
        if (!customer) return;
        // k serves as the slot because the line is empty when OnEnable calls this.
        customer->Transform().SetLocalPosition({GetTargetX(k), RandomQueueY(), 0.f});
        _customers.emplace_back(*customer);
    }
}

void ShopQueue::AddMissingCustomers() {
    CustomersPool* pool = CustomersPool::Instance();
    const std::int32_t missing = DesiredCustomersCount() - static_cast<std::int32_t>(_customers.size());
    if (!pool || missing <= 0) return;
    const float budget = MaxDuration();
    const engine::CancellationToken token = foundation::GetCancellationTokenSource(*this, _sellCTS);
    for (std::int32_t k = 0; k < missing; ++k) {
        Customer* customer = GetUniqueCustomer(*pool);
        if (!customer) return;
        // The start position must be set before the walk begins, since WalkInQueueSingle reads the
        // y to keep from the transform.
        customer->Transform().SetLocalPosition({_queueArea.x, RandomQueueY(), 0.f});
        // Read before the customer is appended, so the size is its own index: with 4 in line the
        // newcomer gets slot 4.
        const auto slot = static_cast<std::int32_t>(_customers.size());
        WalkInQueueSingle(engine::Ref<Customer>(*customer), slot, 1.f, budget, token).Forget();
        _customers.emplace_back(*customer);
    }
}

// ---- Walking -------------------------------------------------------------------------------

void ShopQueue::WalkInQueueAll() {
    // Stops the steps of the previous sale, so that no customer is driven by two walks at once; a
    // step cut short resumes from where the customer stands, towards its new slot.
    foundation::TryCancel(_sellCTS);
    if (_customers.empty()) return;
    const engine::CancellationToken token = foundation::GetCancellationTokenSource(*this, _sellCTS);
    const float budget = MaxDuration();
    std::int32_t index = 0;
    for (const engine::Ref<Customer>& customer : _customers) {
        // The delay multiplier grows along the line, 1 for the front and 2 for the next, which
        // makes the ripple.
        WalkInQueueSingle(customer, index, static_cast<float>(index + 1), budget, token).Forget();
        ++index;
    }
}

// The reference and token are taken by value because the walk is not awaited by its callers and
// can outlast their locals.
engine::Task<> ShopQueue::WalkInQueueSingle(engine::Ref<Customer> customer, std::int32_t index,
                                            float delayMultiplier, float maximumDuration,
                                            engine::CancellationToken token) {
    Customer* walker = customer.TryGet();
    if (!walker) co_return;
    // Each customer keeps its own y while stepping forward.
    const float y = walker->Transform().LocalPosition().y;
    co_await walker->WalkToDelayed({GetTargetX(index), y}, delayMultiplier, maximumDuration, token);
}

engine::Task<> ShopQueue::WalkAwayAndDisappear(engine::Ref<Customer> customer,
                                               engine::CancellationToken token) {
    const float x = engine::Random::Range(_exitArea.x, _exitArea.x + _exitArea.width);
    const float y = engine::Random::Range(_exitArea.y, _exitArea.y + _exitArea.height);
    // Leaving gets twice the selling time, so at 0.4 seconds a sale the walk has 0.8 and several
    // customers can be on their way out at once.
    if (Customer* walker = customer.TryGet())
        co_await walker->WalkToDelayed({x, y}, 0.5f, 2.f * MaxDuration(), token);
    // Looked up again because the customer may have been destroyed during the walk; the earlier
    // pointer must not be used after the await.
    Customer* walker = customer.TryGet();
    if (!walker) co_return;
    if (const foundation::PoolHandle<Customer> handle = walker->Pool(); handle.IsValid()) {
        const engine::TemplateRef<Customer>& prefab = handle.Template();
        // Erases one entry only: if two visible customers share a look, it stays marked as taken
        // for the other. The look is held until the walk ends, so a leaving customer still counts
        // as visible.
        if (const auto it = std::find(_visibleCustomerPrefabs.begin(), _visibleCustomerPrefabs.end(), prefab);
            it != _visibleCustomerPrefabs.end())
            _visibleCustomerPrefabs.erase(it);
    }
    foundation::PoolableExtensions::Release(*walker);
}

// ---- Sales ---------------------------------------------------------------------------------

void ShopQueue::OnFoodSold(const model::ItemUnion&) {
    // Stays empty when there is no tower, so every later use of the dish is tested.
    engine::Ref<effects::Item> sprite;
    if (effects::ItemTower* tower = _foodTower.TryGet()) tower->Remove(0, sprite);
    effects::Item* dish = sprite.TryGet();

    if (!_customers.empty()) {
        const engine::Ref<Customer> front = _customers.front();
        _customers.pop_front();
        if (Customer* customer = front.TryGet()) {
            if (dish) customer->CarryDish(*dish);
            // Uses the customer's own token, because WalkInQueueAll on the next line cancels the
            // shared one and would stop this walk too.
            WalkAwayAndDisappear(front, customer->DestructionToken()).Forget();
            WalkInQueueAll();
            PlayVFX(CustomerExtensions::GetDishCarryPosition(*customer));
        } else if (dish) {
            dish->Release();
        }
    } else if (dish) {
        // Nobody is there to carry the dish, so its sprite, already off the tower, is released
        // here.
        dish->Release();
    }
    // Runs after WalkInQueueAll, so newcomers start on the fresh token and take the slots behind
    // those already stepping.
    AddMissingCustomers();
}

// Called on creation and again before each effect, so a pool that appears later is still picked
// up; the warning is given once.
bool ShopQueue::TryInitializeSellVfxHandle() {
    if (_vfxHandle && _vfxHandle->IsValid()) return true;
    if (!_sellVFX) return false;
    if (effects::VFXPool* pool = effects::VFXPool::Instance()) {
        _vfxHandle = (*pool)[_sellVFX];
        return true;
    }
    if (!_warnedMissingSellVfxPool) {
        _warnedMissingSellVfxPool = true;
        engine::Log::Warning("ShopQueue on '" + Object().Name() +
                                 "' could not find VFXPool during initialization. Sell VFX will be skipped "
                                 "until the pool is ready.",
                             *this);
    }
    return false;
}

void ShopQueue::PlayVFX(engine::Vector2 position) {
    if (!TryInitializeSellVfxHandle()) return;
    effects::VFX& effect = _vfxHandle->Get(position);
    // The pool hands out the base type, and only the particle kind has a system to start.
    if (auto* particles = dynamic_cast<effects::VFXParticleSystem*>(&effect))
        if (engine::ParticleSystem* system = particles->ParticleSystem()) system->Play();
}

} // namespace game::kitchen
