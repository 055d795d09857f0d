// LevelBorderConfiner: keeps the registered objects inside its border's
// rectangle. Once a frame it clamps each one's position into the rectangle (z
// becomes 0) and writes, per object, the normal of the walls that pushed it
// back: +1 or -1 on an axis whose wall it passed, pointing into the room, 0
// otherwise (a point on an edge is inside). Movement reflects off these.
//
//   components:
//     LevelBorderConfiner: { _levelBorder: Border }
//
// The pass runs in the confiner's update and completes there, so Add, Remove
// and every reader of CollisionNormals see a finished pass. Confined and
// CollisionNormals are index-aligned; removal moves the last slot into the
// freed one. A registered object that is gone keeps its slot until removed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <foundation/containers/set_span.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::dungeon {

class LevelBorder;

class LevelBorderConfiner final : public engine::Component {
public:
    static void Describe(engine::Schema<LevelBorderConfiner>& schema);

    /// The latest confiner created, or nullptr.
    static LevelBorderConfiner* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// Registers a component's object; nothing for none, a registered one, or one whose object
    /// is being destroyed.
    void Add(engine::Component* target);
    /// Unregisters it; nothing for one that is not registered.
    void Remove(engine::Component* target);

    std::span<const engine::Ref<engine::Component>> Confined() const noexcept { return _toConfine.AsSpan(); }
    /// The last pass's normal of each registered object, in the slots of Confined.
    std::span<const engine::Vector2> CollisionNormals() const noexcept { return _collisionNormals; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<LevelBorder> _levelBorder;
    std::int32_t _capacity = 64; ///< The containers' first capacity; they grow beyond it.

    foundation::SetSpan<engine::Ref<engine::Component>> _toConfine;
    std::vector<engine::Vector2> _collisionNormals;

    inline static engine::Static<engine::Ref<LevelBorderConfiner>> s_instance;
};

} // namespace game::dungeon
