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

#include <engine/content/field_kind_container.h>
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

/// The pairs to pick from: content must give at least one.
struct SpritePairList {
    std::vector<SpritePairData> entries;
};

class AssignRandomSpriteOnEnable final : public engine::Component {
public:
    static void Describe(engine::Schema<AssignRandomSpriteOnEnable>& schema);

private:
    void OnEnable() override;

    SpritePairList _spritePairs;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer1;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer2;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

} // namespace game::dungeon

template <>
struct engine::FieldKind<game::dungeon::SpritePairList> {
    using Entries = engine::FieldKind<std::vector<game::dungeon::SpritePairData>>;

    static std::optional<engine::Value> Read(const engine::ContentNode& node, engine::ReadContext& context) {
        // Reported once, here: the field is given, only empty.
        if (node.IsNull() || (node.IsList() && node.items.empty()))
            context.Error(node, "at least one entry is required");
        return Entries::Read(node, context);
    }
    static void Apply(const engine::Value& value, game::dungeon::SpritePairList& member,
                      const engine::ApplyContext& context) {
        Entries::Apply(value, member.entries, context);
    }
    static void Copy(const game::dungeon::SpritePairList& original, game::dungeon::SpritePairList& member,
                     const engine::CloneContext& context) {
        Entries::Copy(original.entries, member.entries, context);
    }
};
