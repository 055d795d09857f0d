// AudioMixer: the game's mixer, a data asset that lists its groups and the
// volume parameters that settings may set by name:
//
//   # data/audio/mixer.yaml
//   type: AudioMixer
//   fields:
//     groups: [audio/master, audio/music, audio/effects]
//     parameters:
//       - { name: musicVolume, group: audio/music }   # sets the group's volume in decibels
//
// A group's path is its chain of group names from the top ("master/music").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/scene/data_asset.h>

namespace engine {

/// A volume that settings can set by name.
struct MixerParameter {
    std::string name;
    Ref<MixerGroup> group;

    static void Describe(Schema<MixerParameter>& schema);
};

class AudioMixer final : public DataAsset {
public:
    static void Describe(Schema<AudioMixer>& schema);

    std::span<const Ref<MixerGroup>> Groups() const noexcept { return _groups; }

    /// Sets the volume (decibels) of the group that the parameter names; false, with a warning,
    /// when there is no such parameter or its group is gone.
    bool SetParameter(std::string_view name, float decibels);
    /// The parameter's volume in decibels, or nothing when there is no such parameter.
    std::optional<float> Parameter(std::string_view name) const;

    /// The groups whose path ends with `path` ("music", "master/music"), in the order listed.
    std::vector<Ref<MixerGroup>> FindMatchingGroups(std::string_view path) const;

private:
    MixerGroup* ParameterGroup(std::string_view name) const;

    std::vector<Ref<MixerGroup>> _groups;
    std::vector<MixerParameter> _parameters;
};

} // namespace engine
