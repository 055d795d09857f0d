// EaseXY: one ease for each axis of a motion; one ease converts to both.
//
//   _easeRise: { x: OutQuad, y: OutQuad }
#pragma once

#include <engine/content/schema.h>
#include <engine/tween/ease.h>

namespace game::dungeon {

struct EaseXY {
    engine::Ease x = engine::Ease::Linear;
    engine::Ease y = engine::Ease::Linear;

    constexpr EaseXY() noexcept = default;
    constexpr EaseXY(engine::Ease both) noexcept
        : x(both)
        , y(both) {}

    static void Describe(engine::Schema<EaseXY>& schema) {
        schema.Field("x", &EaseXY::x);
        schema.Field("y", &EaseXY::y);
    }
};

} // namespace game::dungeon
