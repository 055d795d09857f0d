// LevelBorder: the current room's rectangle in the world plane (x and y, in
// world units). Hazards clamp their spawns into it and find walls on it, loot
// clamps its landing point, the confiner keeps moving things inside it.
//
//   components:
//     LevelBorder: { _border: { x: -9, y: -5, width: 18, height: 10 } }
//
// The latest border created is the Instance; users check that one exists and
// fall back (unclamped, or skip) when none does.
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::dungeon {

/// An authored rectangle: its minimum corner and its size.
struct BorderRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static void Describe(engine::Schema<BorderRect>& schema);
};

class LevelBorder final : public engine::Component {
public:
    static void Describe(engine::Schema<LevelBorder>& schema);

    /// The latest border created, or nullptr.
    static LevelBorder* Instance() noexcept { return s_instance.Get().TryGet(); }

    engine::Rect Border() const noexcept { return {_border.x, _border.y, _border.width, _border.height}; }

protected:
    void OnCreate() override { s_instance = engine::Ref<LevelBorder>(this); }

private:
    BorderRect _border;

    inline static engine::Static<engine::Ref<LevelBorder>> s_instance;
};

} // namespace game::dungeon
