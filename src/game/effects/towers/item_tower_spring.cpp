/*
 * Turns the sideways move of the tower's base into a chain of angular springs. OnLateUpdate
 * measures the move since the last update and passes one running target from entry to entry;
 * UpdateRotation replaces it with the angle it has just set, so a sway climbs the pile. Each entry
 * keeps its own velocity between frames.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/transform.h>
#include <foundation/springs/spring_deterministic.h>
#include <game/effects/towers/item_tower_spring.h>

namespace game::effects {

void ItemTowerSpring::Describe(engine::Schema<ItemTowerSpring>& schema) {
    schema.Field("_tower", &ItemTowerSpring::_tower).Required();
    schema.Field("_displacementByHeight", &ItemTowerSpring::_displacementByHeight);
    schema.Field("_spring", &ItemTowerSpring::_spring);
}

void ItemTowerSpring::OnStart() {
    // Without this start value the first update would take the base's whole world x as a move and
    // kick the pile by it.
    if (const ItemTower* tower = _tower.TryGet()) _previousXPos = tower->Parent().Transform().Position().x;
}

void ItemTowerSpring::OnLateUpdate() {
    ItemTower* tower = _tower.TryGet();
    if (!tower || tower->Count() <= 0) return;
    if (_spring == foundation::Spring::Parameters{}) return;
    const float x = tower->Parent().Transform().Position().x;
    const float dx = x - _previousXPos;
    _previousXPos = x;
    const float dt = engine::Time::DeltaTime();
    float target = 0.f;
    float height = 0.f;
    for (ItemTower::Entry& entry : tower->AsSpan()) {
        if (!entry.item.Get().Enabled()) continue;
        // A base move of 0.1 at a height where the curve gives 20 adds 2 degrees before the spring
        // acts.
        ItemTowerEntryExtensions::UpdateRotation(entry, dx * _displacementByHeight.Evaluate(height), target,
                                                 _spring, dt);
        height += 1.f;
    }
}

namespace ItemTowerEntryExtensions {
void UpdateRotation(ItemTower::Entry& entry, float rotDelta, float& targetRotation,
                    const foundation::Spring::Parameters& parameters, float deltaTime) {
    engine::Transform& transform = entry.item.Get().Transform();
    float angle = engine::Rotation::WrapDegrees(transform.LocalEulerAngles().z) + rotDelta;
    // Angles need the circular form: 350 and 10 degrees are 20 apart, not 340. The velocity is
    // updated in the entry for the next frame.
    foundation::SpringDeterministic::ApplyCircular(angle, entry.springVelocity, targetRotation, parameters,
                                                   deltaTime);
    transform.SetLocalRotation(engine::Rotation::AboutZ(angle));
    targetRotation = angle;
}
} // namespace ItemTowerEntryExtensions

} // namespace game::effects
