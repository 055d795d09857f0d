/*
 * Picks one pair on enable and applies it to whichever targets are set. A single draw serves both
 * renderers and the particles, which is what keeps them matched.
 */
#include <game/dungeon/room/assign_random_sprite_on_enable.h>
#include <game/dungeon/room/decoration_random.h>

namespace game::dungeon {

void SpritePairData::Describe(engine::Schema<SpritePairData>& schema) {
    schema.Field("sprite1", &SpritePairData::sprite1);
    schema.Field("sprite2", &SpritePairData::sprite2);
    schema.Field("particleColor1", &SpritePairData::particleColor1);
}

void AssignRandomSpriteOnEnable::Describe(engine::Schema<AssignRandomSpriteOnEnable>& schema) {
    using A = AssignRandomSpriteOnEnable;
    schema.Field("_spritePairs", &A::_spritePairs).Required();
    schema.Field("_spriteRenderer1", &A::_spriteRenderer1);
    schema.Field("_spriteRenderer2", &A::_spriteRenderer2);
    schema.Field("_particleSystem", &A::_particleSystem);
}

void AssignRandomSpriteOnEnable::OnEnable() {
    const std::vector<SpritePairData>& pairs = _spritePairs.entries;
    // An empty list would make `last` -1 and leave no valid index, so the targets keep their
    // current look.
    if (pairs.empty()) return;
    // The draw includes its upper bound, hence the minus one: three pairs give an index of 0, 1 or
    // 2.
    const auto last = static_cast<std::int32_t>(pairs.size()) - 1;
    const SpritePairData& pair = pairs[static_cast<std::size_t>(DecorationRandom::RangeInclusive(0, last))];
    if (engine::SpriteRenderer* renderer = _spriteRenderer1.TryGet()) renderer->SetSprite(pair.sprite1);
    if (engine::SpriteRenderer* renderer = _spriteRenderer2.TryGet()) renderer->SetSprite(pair.sprite2);
    if (engine::ParticleSystem* particles = _particleSystem.TryGet())
        particles->SetStartColor(engine::ColorRange(pair.particleColor1));
}

} // namespace game::dungeon
