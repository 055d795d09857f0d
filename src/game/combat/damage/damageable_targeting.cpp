/*
 * Picks targets out of the scene's collider lookup, either all valid ones or the healthiest within
 * range. Both searches walk the entries in lookup order, pass each through IsValidTarget and use
 * one shared set of met ids to avoid handling a damageable twice. That set is cleared before and
 * after each walk, so one search must finish before another starts.
 */
#include <algorithm>
#include <limits>

#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <foundation/containers/flat_hash_map.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/combat/player/player_manager.h>

namespace game::combat::DamageableTargeting {

namespace {

/// The damageables a search has met: each is judged by the first of its colliders. Only asked
/// for membership, and emptied after every search (searches do not nest); once it has held as
/// many as a room does, searching allocates nothing.
class ConsideredSet {
public:
    /// False when the damageable was met before.
    bool insert(engine::ObjectId id) { return _met.TryEmplace(id, true).second; }
    void clear() noexcept { _met.Clear(); }

private:
    foundation::FlatHashMap<engine::ObjectId, bool> _met;
};

ConsideredSet& ConsideredTargets() {
    static ConsideredSet considered;
    return considered;
}

engine::ObjectId IdOf(const IDamageable& damageable) {
    return damageable.AsComponent().Id();
}

bool OnLayers(std::uint32_t mask, int layer) noexcept {
    // The range is tested before the shift because shifting a 32-bit value by a negative count or
    // by 32 or more is undefined. For mask 4, layer 2 gives 4 >> 2 = 1 and matches, while layer 1
    // gives 2, whose low bit is 0.
    return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

} // namespace

TargetSet CollectNonPlayerTargets(const IDamageable* exclude, std::optional<std::uint32_t> layers) {
    TargetSet targets;
    CollectNonPlayerTargetsNonAlloc(targets, exclude, layers);
    return targets;
}

void CollectNonPlayerTargetsNonAlloc(TargetSet& targets, const IDamageable* exclude,
                                     std::optional<std::uint32_t> layers) {
    // Emptied before the lookup is checked, so a caller reusing its set gets no stale targets when
    // there is no lookup.
    targets.clear();
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    if (!lookup) return;
    // Room for as many entries as the lookup can hold, so that a set grows only when the room
    // holds more than it ever did, and then in one step.
    if (targets.capacity() < lookup->Count()) targets.reserve(std::max(lookup->Capacity(), lookup->Count()));
    auto& considered = ConsideredTargets();
    considered.clear();
    for (const auto& entry : lookup->Entries()) {
        IDamageable* damageable = entry.owner.TryGet();
        // IsValidTarget also rejects a null owner, so the dereference on the next line always has
        // an object.
        if (!IsValidTarget(damageable, entry.collider.TryGet(), exclude, {}, layers)) continue;
        if (considered.insert(IdOf(*damageable))) targets.push_back(entry.owner);
    }
    considered.clear();
}

bool IsValidTarget(const IDamageable* candidate, const engine::Collider* collider, const IDamageable* exclude,
                   std::span<const engine::Ref<IDamageable>> excludedTargets,
                   std::optional<std::uint32_t> layers) {
    if (!candidate || candidate == exclude) return false;
    const engine::Component& component = candidate->AsComponent();
    // The negated comparison turns away NaN health as well as zero or less.
    if (!component.Enabled() || !(candidate->CurrentHP() > 0.f)) return false;
    if (ContainsTarget(excludedTargets, candidate)) return false;
    if (engine::SceneObject::Cast<PlayerManager>(component)) return false;
    if (!collider || !collider->Enabled()) return false;
    // The layer is that of the object carrying the collider, which need not be the damageable's
    // own object. Without a mask, every layer is accepted.
    return !layers || OnLayers(*layers, collider->Object().Layer());
}

IDamageable* TryGetHighestHealthTargetInRange(engine::Vector2 origin, float distanceLimit,
                                              std::uint32_t layers, const IDamageable* exclude,
                                              std::span<const engine::Ref<IDamageable>> excludedTargets) {
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    if (!lookup) return nullptr;
    auto& considered = ConsideredTargets();
    considered.clear();
    IDamageable* best = nullptr;
    // The lowest possible health as a start lets the first valid target in range win without a
    // special case.
    float bestHealth = std::numeric_limits<float>::lowest();
    float bestDistance = std::numeric_limits<float>::max();
    // Distances are compared squared, which avoids a square root per target: a limit of 5 becomes
    // 25, and an offset of (3, 4) gives exactly 25 and still counts.
    const float limitSquared = distanceLimit * distanceLimit;
    for (const auto& entry : lookup->Entries()) {
        IDamageable* damageable = entry.owner.TryGet();
        // The id is recorded before the validity and range checks, so when a damageable's first
        // collider fails them, its later colliders are skipped too.
        if (!damageable || !considered.insert(IdOf(*damageable))) continue;
        const engine::Collider* collider = entry.collider.TryGet();
        if (!IsValidTarget(damageable, collider, exclude, excludedTargets, layers)) continue;
        const engine::Vector2 offset = collider->ClosestPoint(origin) - origin;
        const float distanceSquared = offset.x * offset.x + offset.y * offset.y;
        if (distanceSquared > limitSquared) continue;
        const float health = damageable->CurrentHP();
        if (health < bestHealth) continue;
        // Suppose health 10 at squared distance 9 is met first, then 10 at 4, then 12 at 16: the
        // second wins by being nearer and the third by health. The strict comparison keeps the
        // earlier target on a full tie.
        if (health > bestHealth || distanceSquared < bestDistance) {
            best = damageable;
            bestHealth = health;
            bestDistance = distanceSquared;
        }
    }
    considered.clear();
    return best;
}

IDamageable*
TryGetHighestHealthTargetInRangeExcluding(engine::Vector2 origin, float distanceLimit, std::uint32_t layers,
                                          std::span<const engine::Ref<IDamageable>> excludedTargets) {
    return TryGetHighestHealthTargetInRange(origin, distanceLimit, layers, nullptr, excludedTargets);
}

bool ContainsTarget(std::span<const engine::Ref<IDamageable>> targets, const IDamageable* candidate) {
    // Without this check a null candidate would match any reference whose target is gone, since
    // TryGet yields null for it.
    if (!candidate) return false;
    for (const engine::Ref<IDamageable>& target : targets) {
        if (target.TryGet() == candidate) return true;
    }
    return false;
}

} // namespace game::combat::DamageableTargeting
