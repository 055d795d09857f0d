// SkillOneShotEffects: the reveal and purchase particles that the skill tree
// screen pools and moves onto the node that needs them. Each of the three
// systems may be missing.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class ParticleSystem;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {

class SkillOneShotEffects final : public engine::Component {
public:
    static void Describe(engine::Schema<SkillOneShotEffects>& schema);

    /// Any of the systems still emits or holds particles (children included).
    bool IsPlaying() const;
    void PlayReveal();
    /// The purchase particles, and the big-or-rare ones too when asked.
    void PlayPurchase(bool bigOrRare);

private:
    engine::Ref<engine::ParticleSystem> _skillRevealParticles;
    engine::Ref<engine::ParticleSystem> _skillPurchaseParticles;
    engine::Ref<engine::ParticleSystem> _bigOrRareSkillPurchaseParticles;
};

} // namespace game::progression
