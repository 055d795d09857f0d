/*
 * Moves one dish per call, together with its sprite, from the pot or the seasoning station to the
 * next place. The dish is taken from its source before a place is sought and is never put back, so
 * it ends in the station, in the shop or lost.
 */
#include <engine/scene/scene_object.h>
#include <game/effects/items/item.h>
#include <game/kitchen/assistants/assistant_throws.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/shop/dish_seller.h>

namespace game::kitchen::AssistantThrows {

namespace {

/// Into the shop; without one the dish is lost, and its sprite goes back to its pool.
void Deposit(const engine::Ref<DishSeller>& shop, const model::Dish& dish,
             const engine::Ref<effects::Item>& sprite) {
    if (DishSeller* seller = shop.TryGet()) {
        seller->DepositFood(model::ItemUnion(dish), sprite.TryGet());
    } else if (effects::Item* item = sprite.TryGet()) {
        item->Release();
    }
}

} // namespace

bool PotToSeasonerOrShop(const engine::Ref<Cooker>& cooker, const engine::Ref<Seasoner>& seasoner,
                         const engine::Ref<DishSeller>& shop, const engine::Transform& from) {
    Cooker* pot = cooker.TryGet();
    if (!pot) return false;
    model::Dish dish;
    engine::Ref<effects::Item> sprite;
    if (!pot->TryDequeue(dish, sprite)) return false;
    // The cook's take-out there may just have lost its last dish: its prompt follows.
    pot->UpdateInteractableState();
    const engine::Vector3 position = from.Position();
    Seasoner* station = seasoner.TryGet();
    // The shop is the fallback for a missing station and for one that refuses. Once the station
    // accepts, Deposit must not run, or the same dish would also be sold or its sprite released.
    if (!station || !station->TryAddDishToPot(dish, {position.x, position.y}, sprite.TryGet()))
        Deposit(shop, dish, sprite);
    // True means that the pot gave up a dish, even if no shop was there to take it.
    return true;
}

bool SeasonerToShop(const engine::Ref<Seasoner>& seasoner, const engine::Ref<DishSeller>& shop) {
    Seasoner* station = seasoner.TryGet();
    if (!station) return false;
    model::Dish dish;
    engine::Ref<effects::Item> sprite;
    if (!station->TryDequeue(dish, sprite)) return false;
    // The dequeue may have emptied the station, so its prompt is refreshed as the pot's is.
    station->UpdateInteractableState();
    Deposit(shop, dish, sprite);
    return true;
}

void ShiftFoodParent(const engine::Ref<engine::SceneObject>& foodParent, float localX) {
    engine::SceneObject* parent = foodParent.TryGet();
    if (!parent) return;
    engine::Vector3 position = parent->Transform().LocalPosition();
    position.x = localX;
    parent->Transform().SetLocalPosition(position);
}

} // namespace game::kitchen::AssistantThrows
