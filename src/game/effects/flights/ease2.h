// Ease2: two eases for the two axes of a 2D motion, `x` across and `y` up.
// One ease converts to an Ease2 with both axes the same.
//
//   ease: { x: OutSine, y: InQuad }
#pragma once

#include <engine/content/schema.h>
#include <engine/tween/ease.h>

namespace game::effects {

struct Ease2 {
    engine::Ease x = engine::Ease::Linear;
    engine::Ease y = engine::Ease::Linear;

    constexpr Ease2() noexcept = default;
    constexpr Ease2(engine::Ease both) noexcept
        : x(both)
        , y(both) {}
    constexpr Ease2(engine::Ease x, engine::Ease y) noexcept
        : x(x)
        , y(y) {}

    friend constexpr bool operator==(const Ease2&, const Ease2&) = default;

    static void Describe(engine::Schema<Ease2>& schema) {
        schema.Field("x", &Ease2::x);
        schema.Field("y", &Ease2::y);
    }
};

} // namespace game::effects
