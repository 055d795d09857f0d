// CarnivorousPlantAvoidanceSource: keeps monsters from crawling into a snatcher
// plant. Each plant carries one; while enabled it is listed in ActiveSources,
// and every physics step each crawling monster asks TryAdjustDirection with its
// position and heading. A plant whose centre the monster heads toward, within
// `avoidanceRadius`, bends the heading away from its centre: fully
// (`steeringStrength`) inside `hardRadius` when the monster comes head-on,
// fading to nothing at the avoidance radius and for monsters passing sideways.
//
//   components:
//     CarnivorousPlantAvoidanceSource: { detectionCollider: Detection, damageable: . }
//     # avoidanceRadius: 7.5 (0: the detection circle's own), hardRadius: 2, steeringStrength: 0.85
//
// A dying or dead plant, or one whose detection collider is off, steers nothing.
#pragma once

#include <vector>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/physics/shape_colliders.h>
#include <engine/scene/component.h>

namespace game::combat {

class DamageableMono;

class CarnivorousPlantAvoidanceSource final : public engine::Component {
public:
    static constexpr float Epsilon = 0.0001f;

    static void Describe(engine::Schema<CarnivorousPlantAvoidanceSource>& schema);

    /// The heading bent away from every plant that steers the monster at `position`, in list
    /// order; false, with `adjusted` = `desired`, when none does.
    static bool TryAdjustDirection(engine::Vector2 position, engine::Vector2 desired,
                                   engine::Vector2& adjusted);
    static void Register(CarnivorousPlantAvoidanceSource& source);
    static void Unregister(CarnivorousPlantAvoidanceSource& source);
    static const std::vector<engine::Ref<CarnivorousPlantAvoidanceSource>>& ActiveSources() noexcept {
        return s_activeSources.Get();
    }

    /// This plant's pull on a monster at `position` heading along the unit `direction`: the
    /// direction away from the plant's centre and its weight (0 to 1).
    bool TryGetSteering(engine::Vector2 position, engine::Vector2 direction, engine::Vector2& steering,
                        float& weight) const;

    engine::Ref<engine::CircleCollider> detectionCollider;
    engine::Ref<DamageableMono> damageable;
    float avoidanceRadius = 7.5f;
    float hardRadius = 2.f;
    float steeringStrength = 0.85f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshReferences();
    void OnAboutToDie() { _isDying = true; }
    /// The avoidance radius in world units.
    float Radius() const;

    bool _isDying = false;
    /// What OnAboutToDie was subscribed to, so that it can be removed from it.
    engine::Ref<DamageableMono> _subscribed;

    inline static engine::Static<std::vector<engine::Ref<CarnivorousPlantAvoidanceSource>>> s_activeSources;
};

} // namespace game::combat
