/*
 * Turns each resource bag pickup into recalculated damage and ingredient drop bonuses and shows
 * what they gained as popups. OnCreate claims the static instance, and only the manager that
 * claimed it subscribes to the bag event in OnEnable. Each event raises the bag count, then both
 * totals are derived again from that count and the current stats, so a changed stat applies to
 * bags already collected too.
 */
#include <algorithm>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/scene/transform.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/ui/numbers/buff_number.h>

namespace game::combat {

void GoldenSlimeBoostsManager::Describe(engine::Schema<GoldenSlimeBoostsManager>& schema) {
    schema.Field("damageBoostIcon", &GoldenSlimeBoostsManager::damageBoostIcon);
    schema.Field("ingredientDropBoostIcon", &GoldenSlimeBoostsManager::ingredientDropBoostIcon);
    schema.Operation("GoldenSlimeSucked", &GoldenSlimeBoostsManager::GoldenSlimeSucked);
}

void GoldenSlimeBoostsManager::OnCreate() {
    saveInstance = flow::PlayerStatsManager::Instance();
    if (Instance()) {
        engine::Destroy(*this);
        return;
    }
    s_instance = engine::Ref<GoldenSlimeBoostsManager>(this);
    _registered = true;
}

void GoldenSlimeBoostsManager::OnDestroy() {
    // A duplicate that destroyed itself in OnCreate never set _registered, so its destruction
    // leaves the first manager in place.
    if (_registered && s_instance.Get() == engine::Ref<GoldenSlimeBoostsManager>(this)) s_instance = {};
}

void GoldenSlimeBoostsManager::OnEnable() {
    if (_registered)
        dungeon::ResourceBag::OnBagPickUpStatic.Add(this, &GoldenSlimeBoostsManager::GoldenSlimeSucked);
}

void GoldenSlimeBoostsManager::OnDisable() {
    dungeon::ResourceBag::OnBagPickUpStatic.Remove(this, &GoldenSlimeBoostsManager::GoldenSlimeSucked);
}

void GoldenSlimeBoostsManager::GoldenSlimeSucked() {
    const flow::PlayerStatsManager* stats = saveInstance.TryGet();
    // The reference cached in OnCreate may be empty, so the current instance is looked up; with
    // neither, the bag still counts but default bag stats are used.
    if (!stats) stats = flow::PlayerStatsManager::Instance();
    const model::ResourceBags bags = stats ? stats->Stats().resourceBags : model::ResourceBags{};

    const std::int32_t n = engine::WrappingAdd(resourceBagsCollected, 1);
    resourceBagsCollected = n;
    const engine::Vector3 position = Transform().Position();
    std::vector<ui::ResourceNumberData> popups;

    // With 2 damage per bag and 5 per step, bag 5 gives 10 and bag 6 gives 12 + 5 = 17, so the
    // sixth popup shows 7.
    const std::int32_t newDamage =
        engine::WrappingAdd(engine::WrappingMultiply(n, bags.damageBoostPerBag),
                            engine::WrappingMultiply(n / BAGS_PER_DAMAGE_STEP, bags.damageBoostPer6Bags));
    if (newDamage > _damageBoost)
        popups.emplace_back(position,
                            static_cast<std::int32_t>(static_cast<std::uint32_t>(newDamage) -
                                                      static_cast<std::uint32_t>(_damageBoost)),
                            damageBoostIcon, engine::Color::White());
    // Stored even when the total fell, which shows no popup; the next gain is measured from this
    // value.
    _damageBoost = newDamage;

    // A negative stat gives no extra ingredients rather than a count that wraps round to an
    // endless drop.
    const std::int64_t steps = n / BAGS_PER_DROP_STEP;
    const std::uint64_t newDrop = static_cast<std::uint64_t>(std::max<std::int64_t>(
        0, steps * static_cast<std::int64_t>(bags.increaseIngredientDropRatePerXBags)));
    // The comparison also guards the unsigned subtraction below, which would wrap if the new
    // amount were smaller.
    if (newDrop > _ingredientDropBoostAmount)
        popups.emplace_back(
            position,
            engine::SaturatingCast<std::int32_t>(static_cast<double>(newDrop - _ingredientDropBoostAmount)),
            ingredientDropBoostIcon, engine::Color::White());
    _ingredientDropBoostAmount = newDrop;

    // Both bonuses are already stored here, so a missing spawner costs only the popups.
    if (ui::BuffNumbersSpawner* spawner = ui::BuffNumbersSpawner::Instance()) spawner->ShowNumbers(popups);
}

} // namespace game::combat
