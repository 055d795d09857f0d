// JumpFloodOutlineTarget: marks renderers for the outline. While it is enabled,
// each of its renderers carries the outline bit in its rendering-layer mask
// (4 for a sprite renderer, 2 for any other; see outline_settings.h) and sits in
// one set shared by the whole game, which the outline feature reads every frame
// to find the screen rectangle it works on. Disabling it clears the bit and
// takes the renderers out of the set; other bits of the mask, the exclusion
// bit 8 among them, are left alone.
//
// A target starts disabled whatever content says: combat code switches it on
// and off on whatever should be outlined. `Renderers` left empty is filled,
// when the target is created, with every renderer under its object, inactive
// ones included.
//
//   components:
//     JumpFloodOutlineTarget: {}                      # every renderer below
//     JumpFloodOutlineTarget: { Renderers: [Body] }   # or just these
//
// A renderer listed by two targets leaves the set as soon as either is
// disabled.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/render/renderer.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {

class JumpFloodOutlineTarget final : public engine::Component {
public:
    static void Describe(engine::Schema<JumpFloodOutlineTarget>& schema);

    /// Both outline bits together.
    static constexpr std::uint32_t ALL_OUTLINE_BITS = 6;
    /// Room the set is made with; it grows past this as needed.
    static constexpr std::int32_t INITIAL_CAPACITY = 1024;

    /// The renderers of every enabled target, each once, in the set's order (insertion, changed
    /// by swap-back removals). Destroyed ones read as none. Valid until the set changes.
    static std::span<const engine::Ref<engine::Renderer>> All() noexcept;
    /// The outline bit for this renderer: 4 for exactly a sprite renderer, 2 for any other and
    /// for none.
    static std::uint32_t LayerBitFor(const engine::Renderer* renderer) noexcept;

    /// The renderers this target marks. Change them while it is disabled: a disable unmarks the
    /// renderers listed at that moment.
    std::vector<engine::Ref<engine::Renderer>> Renderers;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::effects
