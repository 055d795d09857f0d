// What the readers of the bot's view share: the lookups of scene objects by path, and what each
// reader fills in (the run in the dungeon, the stations, the book and the upgrade screen at home).
// Inside the world view only.
#pragma once

#include <cstdint>
#include <optional>

#include <engine/core/math_types.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/session.h>

namespace game::flow {
class RunManager;
}

namespace playtest::autoplay::detail {

inline engine::Vector2 Flat(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    return {position.x, position.y};
}

inline bool IsActive(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    return object && object->ActiveInHierarchy();
}

inline std::optional<engine::Vector2> PositionOf(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    return Flat(object->Transform());
}

template <class T>
const T* ComponentAt(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    return object && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
}

// What a run shows (dungeon_view.cpp).
void LookAtRun(const game::flow::RunManager& run, View& view);
void LookAtHazards(View& view);
void LookAtPickups(View& view);
void LookAtChests(const Session& session, View& view);
void LookAtDoor(const game::flow::RunManager& run, View& view);

// What home shows (kitchen_view.cpp).
void LookAtKitchen(const Session& session, KitchenView& kitchen);
bool IsUpgradeScreenOpen();
void LookAtUpgrades(const Session& session, UpgradesView& upgrades);
std::optional<int> TaskBiome(const Session& session, std::int32_t latestRecipe);

} // namespace playtest::autoplay::detail
