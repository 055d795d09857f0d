/*
 * Looks up mixer groups by parameter name or by the tail of their path. Volumes live in the groups
 * themselves, so setting and reading a parameter both go through ParameterGroup to the group's own
 * volume.
 */
#include <string>

#include <engine/audio/audio_mixer.h>
#include <engine/core/log.h>

namespace engine {
namespace {

/// True when the group's chain of names ends with the segments of `path`.
bool PathEndsWith(const MixerGroup& group, std::string_view path) {
    // Compares from the last segment while climbing the parents: "master/music" needs a group
    // named music whose parent is master. Groups above the matched part are not looked at.
    const MixerGroup* at = &group;
    int depth = 0;
    while (!path.empty()) {
        // Running out of parents before the path is used up is a mismatch; the depth bound also
        // ends an overlong climb.
        if (!at || depth++ > MixerGroup::MAX_DEPTH) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->GroupName() != last) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        at = at->Parent().TryGet();
    }
    return true;
}

} // namespace

void MixerParameter::Describe(Schema<MixerParameter>& schema) {
    schema.Field("name", &MixerParameter::name).Required();
    schema.Field("group", &MixerParameter::group).Required();
}

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
    schema.Field("groups", &AudioMixer::_groups);
    schema.Field("parameters", &AudioMixer::_parameters);
}

MixerGroup* AudioMixer::ParameterGroup(std::string_view name) const {
    for (const MixerParameter& parameter : _parameters) {
        // The first entry with the name decides, even when its group is gone: a later duplicate is
        // not tried.
        if (parameter.name == name) return parameter.group.TryGet();
    }
    return nullptr;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    MixerGroup* group = ParameterGroup(name);
    if (!group) {
        Log::Warning("The mixer has no volume parameter \"" + std::string(name) + "\".", *this);
        return false;
    }
    group->SetVolume(decibels);
    return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    const MixerGroup* group = ParameterGroup(name);
    if (!group) return std::nullopt;
    return group->Volume();
}

std::vector<Ref<MixerGroup>> AudioMixer::FindMatchingGroups(std::string_view path) const {
    std::vector<Ref<MixerGroup>> found;
    // PathEndsWith accepts an empty path for any group, so without this check every live group
    // would match.
    if (path.empty()) return found;
    for (const Ref<MixerGroup>& group : _groups) {
        if (const MixerGroup* live = group.TryGet(); live && PathEndsWith(*live, path)) {
            found.push_back(group);
        }
    }
    return found;
}

} // namespace engine
