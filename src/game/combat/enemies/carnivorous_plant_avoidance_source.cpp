/*
 * Bends crawling monsters' headings away from the plants that are currently enabled. Enabling puts
 * a plant in a shared static list and disabling takes it out, so a query walks the list without
 * searching the scene. For each query the heading is normalised once, then passed from plant to
 * plant: TryGetSteering gives a direction and weight, and TryAdjustDirection blends them in. The
 * death signal and the health check silence a plant that is still listed.
 */
#include <algorithm>
#include <cmath>

#include <engine/scene/scene_object.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/carnivorous_plant_avoidance_source.h>

namespace game::combat {

namespace {

constexpr std::size_t INITIAL_CAPACITY = 8;

float Dot(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Vectors of length 1e-5 or less become zero, which avoids dividing by a vanishing length.
engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    const float length = std::sqrt(Dot(v, v));
    return length > 1e-5f ? v / length : engine::Vector2(0.f);
}

} // namespace

void CarnivorousPlantAvoidanceSource::Describe(engine::Schema<CarnivorousPlantAvoidanceSource>& schema) {
    using S = CarnivorousPlantAvoidanceSource;
    schema.Field("detectionCollider", &S::detectionCollider);
    schema.Field("damageable", &S::damageable);
    schema.Field("avoidanceRadius", &S::avoidanceRadius).AtLeast(0.f);
    schema.Field("hardRadius", &S::hardRadius).AtLeast(0.f);
    schema.Field("steeringStrength", &S::steeringStrength).AtLeast(0.f).AtMost(1.f);
}

// --- The list ---

void CarnivorousPlantAvoidanceSource::Register(CarnivorousPlantAvoidanceSource& source) {
    auto& sources = s_activeSources.Get();
    if (sources.capacity() == 0) sources.reserve(INITIAL_CAPACITY);
    const engine::Ref<CarnivorousPlantAvoidanceSource> entry(&source);
    if (std::ranges::find(sources, entry) == sources.end()) sources.push_back(entry);
}

// The last entry fills the gap, so removal reorders the list. Because plants bend the heading in
// turn, the order can affect the result where several overlap.
void CarnivorousPlantAvoidanceSource::Unregister(CarnivorousPlantAvoidanceSource& source) {
    auto& sources = s_activeSources.Get();
    const auto found = std::ranges::find(sources, engine::Ref<CarnivorousPlantAvoidanceSource>(&source));
    if (found == sources.end()) return;
    *found = sources.back();
    sources.pop_back();
}

// --- Steering ---

bool CarnivorousPlantAvoidanceSource::TryAdjustDirection(engine::Vector2 position, engine::Vector2 desired,
                                                         engine::Vector2& adjusted) {
    adjusted = desired;
    const auto& sources = s_activeSources.Get();
    // A monster with almost no desired movement has no heading to bend.
    if (sources.empty() || Dot(desired, desired) <= Epsilon) return false;

    engine::Vector2 heading = NormalizedOrZero(desired);
    bool steered = false;
    // Example: heading (1, 0), away (-0.6, 0.8) and weight 0.51 blend to about (0.18, 0.41), which
    // normalises to about (0.41, 0.91).
    for (const engine::Ref<CarnivorousPlantAvoidanceSource>& entry : sources) {
        const CarnivorousPlantAvoidanceSource* source = entry.TryGet();
        engine::Vector2 away{0.f};
        float weight = 0.f;
        if (!source || !source->TryGetSteering(position, heading, away, weight)) continue;
        // Each plant bends the heading that the plants before it left.
        heading = NormalizedOrZero(heading + (away - heading) * std::clamp(weight, 0.f, 1.f));
        steered = true;
    }
    if (steered) adjusted = heading;
    return steered;
}

bool CarnivorousPlantAvoidanceSource::TryGetSteering(engine::Vector2 position, engine::Vector2 direction,
                                                     engine::Vector2& steering, float& weight) const {
    steering = engine::Vector2(0.f);
    weight = 0.f;
    const engine::CircleCollider* detection = detectionCollider.TryGet();
    if (!IsActiveAndEnabled() || _isDying || !detection || !detection->IsActiveAndEnabled()) return false;
    // A plant without a damageable counts as alive. The negated comparison also treats a NaN
    // health as dead.
    if (const DamageableMono* health = damageable.TryGet(); health && !(health->CurrentHP() > 0.f))
        return false;

    const float radius = Radius();
    if (radius <= Epsilon) return false;
    const engine::Vector2 offset = position - detection->WorldShape().Center();
    // Comparing squares spares the square root for monsters out of reach. The edge itself is
    // outside.
    if (Dot(offset, offset) >= radius * radius) return false;
    const float distance = std::sqrt(Dot(offset, offset));
    // On the centre no outward direction exists, so the monster is sent straight back, which makes
    // the approach below 1 for a unit heading.
    const engine::Vector2 away = distance <= Epsilon ? -direction : offset / distance;

    // The cosine of the angle between the heading and the way to the centre: 1 head-on, 0
    // sideways, negative when leaving.
    const float approach = -Dot(away, direction);
    if (approach <= 0.f) return false;

    const float hard = std::min(hardRadius, radius);
    // With hard radius 2, radius 7.5 and distance 4.75, the falloff is 1 - 2.75 / 5.5 = 0.5;
    // head-on at strength 0.85 that gives a weight of 0.425. The first case also keeps the divisor
    // above zero.
    const float falloff = distance <= hard || hard >= radius
                              ? 1.f
                              : 1.f - std::clamp((distance - hard) / (radius - hard), 0.f, 1.f);
    weight = std::min(approach * falloff * steeringStrength, 1.f);
    if (weight <= Epsilon) {
        weight = 0.f;
        return false;
    }
    steering = away;
    return true;
}

float CarnivorousPlantAvoidanceSource::Radius() const {
    // An authored radius is used as it stands, without the object's scale. The fallback scales the
    // circle by its larger axis: radius 3 at scale (-2, 1) gives 6.
    if (avoidanceRadius > Epsilon) return avoidanceRadius;
    const engine::CircleCollider* detection = detectionCollider.TryGet();
    if (!detection) return 0.f;
    const engine::Vector3 scale = detection->Transform().LossyScale();
    return detection->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}

// --- Lifecycle ---

void CarnivorousPlantAvoidanceSource::RefreshReferences() {
    // Only empty references are filled, so authored ones win.
    if (!detectionCollider) detectionCollider = GetComponent<engine::CircleCollider>();
    if (!damageable) damageable = GetComponent<DamageableMono>();
}

void CarnivorousPlantAvoidanceSource::OnCreate() {
    RefreshReferences();
}

void CarnivorousPlantAvoidanceSource::OnEnable() {
    RefreshReferences();
    // Without this, a plant enabled again after its death would never steer.
    _isDying = false;
    if (DamageableMono* killable = damageable.TryGet()) {
        killable->AboutToDie().Add(this, &CarnivorousPlantAvoidanceSource::OnAboutToDie);
        _subscribed = killable;
    }
    Register(*this);
}

void CarnivorousPlantAvoidanceSource::OnDisable() {
    Unregister(*this);
    if (DamageableMono* killable = _subscribed.TryGet())
        killable->AboutToDie().Remove(this, &CarnivorousPlantAvoidanceSource::OnAboutToDie);
    _subscribed.Reset();
}

} // namespace game::combat
