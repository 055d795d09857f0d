// ChainLightningParams: the look, sound and reach of the lightning that knife
// hits can set off. The numbers that grow with skills (chance, jumps, damage)
// are weapon stats; this asset holds what stays fixed.
//
//   type: ChainLightningParams
//   fields:
//     chainVFX: effects/lightning_strand
//     normal: { hitVFX: effects/lightning_spark, chainMaterial: materials/lightning }
//     lightningSound: sounds/lightning
//     audioGroupHit: audio/effects
//     lightningPitch: { min: 0.9, max: 1.1 }
//
// Distances are world units; the wide range is widened on load to hold the short one.
#pragma once

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/render/material_asset.h>
#include <engine/scene/data_asset.h>
#include <foundation/math/closed_range.h>
#include <game/effects/vfx_particle_system.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class ChainAnimation;

/// How strong a proc came out; sets its jumps, its damage and its looks.
enum class ChainLightningTier : std::uint8_t { Normal = 0, Crit = 1, MegaCrit = 2 };

struct ChainLightningTierVisuals {
    /// Played on each struck target.
    engine::TemplateRef<effects::VFXParticleSystem> hitVFX;
    /// The beam's material; none: the beam's own.
    engine::Ref<engine::MaterialAsset> chainMaterial;

    static void Describe(engine::Schema<ChainLightningTierVisuals>& schema);
};

class ChainLightningParams final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<ChainLightningParams>& schema);

    engine::TemplateRef<ChainAnimation> chainVFX;
    ChainLightningTierVisuals normal;
    ChainLightningTierVisuals crit;
    ChainLightningTierVisuals megaCrit;
    engine::AudioClip lightningSound;
    engine::Ref<engine::MixerGroup> audioGroupHit;
    /// Distances that score fully.
    foundation::MinMax chainRangeShort{2.f, 15.f};
    /// Distances that score partly; always holds the short range.
    foundation::MinMax chainRangeWide{0.f, 30.f};
    foundation::MinMax lightningPitch{0.f, 0.f};
    float directionWeight = 1.f; ///< 0 to 1
    float distanceWeight = 0.f;  ///< 0 to 1
    float hitDelay = 0.05f;      ///< Seconds of game time after each jump, 0 to 1.

    /// Widens the wide range to hold the short one.
    void WidenRanges() noexcept;

private:
    void OnEnable() override { WidenRanges(); }
};

} // namespace game::combat
