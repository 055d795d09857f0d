/*
 * Binds the authored lightning fields to the params asset, with limits on the weights and the
 * delay, and keeps its two distance ranges nested.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <game/combat/weapons/chain_animation.h>
#include <game/combat/weapons/chain_lightning_params.h>

namespace game::combat {

void ChainLightningTierVisuals::Describe(engine::Schema<ChainLightningTierVisuals>& schema) {
    schema.Field("hitVFX", &ChainLightningTierVisuals::hitVFX);
    schema.Field("chainMaterial", &ChainLightningTierVisuals::chainMaterial);
}

void ChainLightningParams::Describe(engine::Schema<ChainLightningParams>& schema) {
    schema.Field("chainVFX", &ChainLightningParams::chainVFX);
    schema.Field("normal", &ChainLightningParams::normal);
    schema.Field("crit", &ChainLightningParams::crit);
    schema.Field("megaCrit", &ChainLightningParams::megaCrit);
    schema.Field("lightningSound", &ChainLightningParams::lightningSound);
    schema.Field("audioGroupHit", &ChainLightningParams::audioGroupHit);
    schema.Field("chainRangeShort", &ChainLightningParams::chainRangeShort);
    schema.Field("chainRangeWide", &ChainLightningParams::chainRangeWide);
    schema.Field("lightningPitch", &ChainLightningParams::lightningPitch);
    // The two weights are independent and need not add up to 1: ChooseNext compares the weighted
    // sums with each other, so their ratio is what matters.
    schema.Field("directionWeight", &ChainLightningParams::directionWeight).AtLeast(0.f).AtMost(1.f);
    schema.Field("distanceWeight", &ChainLightningParams::distanceWeight).AtLeast(0.f).AtMost(1.f);
    schema.Field("hitDelay", &ChainLightningParams::hitDelay).AtLeast(0.f).AtMost(1.f);
}

// Moves the wide ends outwards and leaves the short range alone. Short 2 to 15 with wide 5 to 10
// makes wide 2 to 15; wide 0 to 30 stays as it is. Running it again changes nothing.
void ChainLightningParams::WidenRanges() noexcept {
    chainRangeWide.min = std::min(chainRangeShort.min, chainRangeWide.min);
    chainRangeWide.max = std::max(chainRangeShort.max, chainRangeWide.max);
}

} // namespace game::combat
