// AssignRandomSpriteOnEnable: each time its object is switched on (a room shown
// again, a pooled object taken anew) it picks one of `_spritePairs` at random
// and gives its two sprites to the two renderers and its colour to the
// particles' start, each when present. Pairs keep what belongs together
// matching: a puddle and its shine, a sack and its spilled grain.
//
//   components:
//     AssignRandomSpriteOnEnable:
//       _spritePairs:
//         - { sprite1: cellar/puddle, sprite2: cellar/puddle_shine, particleColor1: "#9fc4d0" }
//         - { sprite1: cellar/puddle_wide, sprite2: cellar/puddle_wide_shine, particleColor1: "#9fc4d0" }
//       _spriteRenderer1: .
//       _spriteRenderer2: Shine
//       _particleSystem: Drips
#pragma once

#include <vector>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/component.h>

namespace game::dungeon {

struct SpritePairData {
    engine::Sprite sprite1;
    engine::Sprite sprite2;
    engine::Color particleColor1 = engine::Color::White();

    static void Describe(engine::Schema<SpritePairData>& schema);
};

class AssignRandomSpriteOnEnable final : public engine::Component {
public:
    static void Describe(engine::Schema<AssignRandomSpriteOnEnable>& schema);

private:
    void OnEnable() override;

    std::vector<SpritePairData> _spritePairs;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer1;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer2;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

} // namespace game::dungeon
