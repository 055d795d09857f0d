/*
 * Walks the tower from the bottom up and places each visual from the transform of the one placed
 * just before it, so a lean low in the stack carries through to the top. The eased gaps live in
 * the tower's entries and continue from frame to frame.
 */
#include <cmath>
#include <numbers>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/transform.h>
#include <foundation/math/transforms/transform_extensions.h>
#include <game/effects/towers/item_tower_spacer.h>

namespace game::effects {
namespace {

float MoveTowards(float current, float target, float maxStep) {
    // Landing exactly on the target prevents overshoot: from 0.5 toward 0.6 with a step of 0.15
    // the result is 0.6, not 0.65.
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

} // namespace

void ItemTowerSpacer::Describe(engine::Schema<ItemTowerSpacer>& schema) {
    schema.Field("_tower", &ItemTowerSpacer::_tower).Required();
    schema.Field("_additionMoveSpeed", &ItemTowerSpacer::_additionMoveSpeed).AtLeast(0.f);
}

void ItemTowerSpacer::OnLateUpdate() {
    ItemTower* tower = _tower.TryGet();
    if (!tower || tower->Count() <= 0) return;
    const float step = engine::Time::DeltaTime() * _additionMoveSpeed;
    const engine::Transform* previous = &tower->Parent().Transform();
    float target = 0.f;
    for (ItemTower::Entry& entry : tower->AsSpan()) {
        Item& item = entry.item.Get();
        // Skipping leaves `previous` and `target` as they were, so the next visual stacks on the
        // last one at rest, or on the base when there is none.
        if (!item.Enabled()) continue;
        entry.spacing = MoveTowards(entry.spacing, target, step);
        const float angle = engine::Rotation::WrapDegrees(item.Transform().LocalEulerAngles().z) *
                            (std::numbers::pi_v<float> / 180.f);
        const engine::Vector2 offset =
            foundation::TransformExtensions::Rotate2DRad({0.f, entry.spacing}, angle);
        engine::Vector3 position = previous->TransformPoint(engine::Vector3(offset, 0.f));
        // World depth is flattened, so the parent's z does not add up along the chain.
        position.z = 0.f;
        item.Transform().SetPosition(position);
        previous = &item.Transform();
        target = tower->Spacing();
    }
}

} // namespace game::effects
