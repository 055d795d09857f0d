// MixerGroup: one group of the sound mixer, a data asset. Sources and one-shots
// play through a group; groups nest, and what is heard is the source's volume
// times the gain of its group and of every group above it:
//
//   # data/audio/music.yaml
//   type: MixerGroup
//   fields: { parent: audio/master, volume: -3 }   # decibels
//
// Volumes are in decibels, from SILENT_DECIBELS (and below: silence) to
// MAX_DECIBELS. A group's gain may exceed 1 (a boost): the sound system works
// out the whole chain itself, so it is not cut off at 1. Changing a volume
// acts at once on everything playing.
#pragma once

#include <string_view>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>

namespace engine {

class MixerGroup final : public DataAsset {
public:
    /// At or below this, a group is silent.
    static constexpr float SILENT_DECIBELS = -80.f;
    /// The loudest a group may be: a gain of 16, as far as the output goes.
    static constexpr float MAX_DECIBELS = 24.f;
    /// Walks up the parents stop this far up (a bound against cycles, which OnEnable breaks).
    static constexpr int MAX_DEPTH = 64;

    static void Describe(Schema<MixerGroup>& schema);

    /// The group's name for searches: the last part of its asset name ("audio/music" is "music").
    std::string_view GroupName() const noexcept;

    Ref<MixerGroup> Parent() const noexcept { return _parent; }

    /// Decibels, as set.
    float Volume() const noexcept { return _volume; }
    /// Clamped to [SILENT_DECIBELS, MAX_DECIBELS]; not-a-number is silence. Acts at once.
    void SetVolume(float decibels);

    /// The linear gain of this group and every group above it.
    float ChainGain() const;

private:
    /// Breaks a cycle of parents, which content can write, with an error.
    void OnEnable() override;

    Ref<MixerGroup> _parent;
    float _volume = 0.f; // decibels
};

/// A level in decibels as a linear gain: 0 dB is 1, -6.02 dB about 0.5, SILENT_DECIBELS and below 0.
float DecibelsToGain(float decibels) noexcept;

} // namespace engine
