#include <engine/content/content_registry.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damage_types.h>
#include <game/combat/damage/damageable_mono.h>

namespace game::combat {

void RegisterDamageTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<ColliderDamageableLookup>("ColliderDamageableLookup");
    registry.AddComponent<DamageableMono>("DamageableMono");
}

} // namespace game::combat
