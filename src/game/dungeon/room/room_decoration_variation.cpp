/*
 * Picks at random which children of a room object are shown. Enabling the component hooks
 * RandomizeChildren to the run-start and level-transition events; disabling or destroying it takes
 * both handlers off. A call draws a number, hides the children and switches on that many distinct
 * ones, so the result does not depend on what was visible before.
 */
#include <algorithm>
#include <numeric>

#include <engine/scene/scene_object.h>
#include <foundation/containers/pooled_array_handle.h>
#include <game/dungeon/room/decoration_random.h>
#include <game/dungeon/room/room_decoration_variation.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

void RoomDecorationVariation::Describe(engine::Schema<RoomDecorationVariation>& schema) {
    schema.Field("minEnabledChildren", &RoomDecorationVariation::minEnabledChildren).AtLeast(0);
    schema.Field("maxEnabledChildren", &RoomDecorationVariation::maxEnabledChildren).AtLeast(0);
    schema.Operation("RandomizeChildren", &RoomDecorationVariation::RandomizeChildren);
}

void RoomDecorationVariation::OnEnable() {
    flow::RunManager::OnRunStarted.Add(this, &RoomDecorationVariation::RandomizeChildren);
    flow::RunManager::DuringLevelTransition.Add(this, &RoomDecorationVariation::RandomizeChildren);
}

void RoomDecorationVariation::OnDisable() {
    Unsubscribe();
}

void RoomDecorationVariation::OnDestroy() {
    Unsubscribe();
}

// Mirrors the pairs added in OnEnable: an event added there must be removed here too.
void RoomDecorationVariation::Unsubscribe() {
    flow::RunManager::OnRunStarted.Remove(this, &RoomDecorationVariation::RandomizeChildren);
    flow::RunManager::DuringLevelTransition.Remove(this, &RoomDecorationVariation::RandomizeChildren);
}

void RoomDecorationVariation::RandomizeChildren() {
    engine::SceneObject& self = Object();
    const auto count = static_cast<std::int32_t>(self.ChildCount());
    if (count == 0) return;
    // With 5 children, 3 to 9 becomes 3 to 5. Ends entered as 4 and 2 are drawn as 2 to 4, because
    // the next step orders them.
    const std::int32_t low = std::clamp(minEnabledChildren, 0, count);
    const std::int32_t high = std::clamp(maxEnabledChildren, 0, count);
    const std::int32_t shown = DecorationRandom::RangeInclusive(std::min(low, high), std::max(low, high));

    for (std::int32_t i = 0; i < count; ++i)
        self.Child(static_cast<std::size_t>(i)).SetActive(false);

    // The first `shown` steps of a Fisher-Yates shuffle: that many distinct children.
    foundation::PooledArrayHandle<std::int32_t> indices(count);
    std::span<std::int32_t> order = indices.AsSpan();
    std::iota(order.begin(), order.end(), 0);
    // Children 0 1 2 3 with two shown: i = 0, j = 2 gives 2 1 0 3 and shows child 2; i = 1, j = 3
    // gives 2 3 0 1 and shows child 3.
    for (std::int32_t i = 0; i < shown; ++i) {
        const std::int32_t j = DecorationRandom::RangeInclusive(i, count - 1);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
        self.Child(static_cast<std::size_t>(order[static_cast<std::size_t>(i)])).SetActive(true);
    }
}

} // namespace game::dungeon
