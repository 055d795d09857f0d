/*
 * Clamps registered components into the border on every update and records which edge pushed each
 * one back. The normals list runs parallel to the set of confined references, so Add and Remove
 * have to change both together.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_confiner.h>

namespace game::dungeon {

namespace {

/// +1 below the minimum, -1 above the maximum, 0 between them, edges included.
float PushBack(float value, float min, float max) {
    if (value < min) return 1.f;
    if (value > max) return -1.f;
    return 0.f;
}

/// The object, or one above it, is to be destroyed at the end of this frame.
bool IsGoing(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (at->IsDestroyRequested()) return true;
    }
    return false;
}

} // namespace

void LevelBorderConfiner::Describe(engine::Schema<LevelBorderConfiner>& schema) {
    schema.Field("_levelBorder", &LevelBorderConfiner::_levelBorder).Required();
    schema.Field("_capacity", &LevelBorderConfiner::_capacity).AtLeast(0);
}

void LevelBorderConfiner::OnCreate() {
    s_instance = engine::Ref<LevelBorderConfiner>(this);
    // Both containers are sized by the authored capacity, which is known only once the component
    // has been loaded.
    _toConfine = foundation::SetSpan<engine::Ref<engine::Component>>(_capacity);
    _collisionNormals.reserve(static_cast<std::size_t>(_capacity));
}

void LevelBorderConfiner::Add(engine::Component* target) {
    if (!target || IsGoing(target->Object())) return;
    // When the set refuses the target, no normal may be added either, or the slots would no longer
    // match.
    if (!_toConfine.TryAdd(engine::Ref<engine::Component>(target))) return;
    _collisionNormals.emplace_back(0.f);
}

void LevelBorderConfiner::Remove(engine::Component* target) {
    if (!target) return;
    std::int32_t slot = 0;
    if (!_toConfine.Remove(engine::Ref<engine::Component>(target), slot)) return;
    const auto freed = static_cast<std::size_t>(slot);
    // The last normal fills the gap, which keeps the list dense: removing slot 1 of 4 moves slot 3
    // there. For the last slot this is a harmless self-assignment.
    _collisionNormals[freed] = _collisionNormals.back();
    _collisionNormals.pop_back();
}

void LevelBorderConfiner::OnUpdate() {
    const LevelBorder* border = _levelBorder.TryGet();
    if (_toConfine.Count() == 0 || !border) return;
    const engine::Rect rect = border->Border();
    const std::span<const engine::Ref<engine::Component>> confined = _toConfine.AsSpan();
    for (std::size_t slot = 0; slot < confined.size(); ++slot) {
        engine::Component* target = confined[slot].TryGet();
        // A reference whose component is gone keeps its slot and its old normal until it is
        // removed.
        if (!target) continue;
        engine::Transform& transform = target->Transform();
        const engine::Vector3 p = transform.Position();
        // Taken from the position before clamping, which would hide the overshoot. With x limits
        // of -9 and 9, x = 10 gives -1 and the object is set to 9. Beyond a corner both parts are
        // set, so the normal is not of unit length.
        _collisionNormals[slot] = {PushBack(p.x, rect.XMin(), rect.XMax()),
                                   PushBack(p.y, rect.YMin(), rect.YMax())};
        // Written every pass, inside too: confined objects live at depth 0.
        transform.SetPosition(
            {std::clamp(p.x, rect.XMin(), rect.XMax()), std::clamp(p.y, rect.YMin(), rect.YMax()), 0.f});
    }
}

} // namespace game::dungeon
