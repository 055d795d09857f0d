/*
 * Binds the damage components, and the enum that selects a knockback direction, to the names the
 * content registry knows them by.
 */
#include <engine/content/content_registry.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damage_types.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/combat/damage/limit_hit_count.h>
#include <game/combat/damage/weapon_damage_tracker.h>

namespace game::combat {

void RegisterDamageTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<ColliderDamageableLookup>("ColliderDamageableLookup");
    registry.AddComponent<DamageableMono>("DamageableMono");

    using Mode = DealDamageOnTrigger::KnockbackDirectionMode;
    // The strings are independent of the C++ enumerators: renaming an enumerator leaves the
    // registered name as it was, while editing a string changes the name that content has to use.
    registry.AddEnum<Mode>("KnockbackDirectionMode", {{"AwayFromSource", Mode::AwayFromSource},
                                                      {"PerpendicularToSourceForwardNearestSide",
                                                       Mode::PerpendicularToSourceForwardNearestSide}});
    registry.AddComponent<DealDamageOnTriggerEnter>("DealDamageOnTriggerEnter");
    registry.AddComponent<DealDamageOnTriggerStay>("DealDamageOnTriggerStay");
    registry.AddComponent<LimitHitCount>("LimitHitCount");
    registry.AddComponent<WeaponDamageTracker>("WeaponDamageTracker");
}

} // namespace game::combat
