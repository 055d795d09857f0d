/*
 * Takes the named group from the settings handler's mixer and hands it to the listed sources, or
 * to those found in the object's hierarchy when the list is empty. A missing handler, mixer or
 * match leaves the group null, which skips the assignment but not the removal at the end.
 */
#include <engine/audio/audio_mixer.h>
#include <game/flow/binders/bind_mixer_group.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::flow {

void BindMixerGroup::Describe(engine::Schema<BindMixerGroup>& schema) {
    schema.Field("_mixerGroupName", &BindMixerGroup::_mixerGroupName);
    schema.Field("_toBind", &BindMixerGroup::_toBind);
}

void BindMixerGroup::OnCreate() {
    engine::Ref<engine::MixerGroup> group;
    const model::SettingsDataHandler* settings = model::SettingsDataHandler::Instance();
    if (engine::AudioMixer* mixer = settings ? settings->AudioMixer() : nullptr) {
        const std::vector<engine::Ref<engine::MixerGroup>> matches =
            mixer->FindMatchingGroups(_mixerGroupName);
        // Several groups can match one name; the first in the mixer's order is used.
        if (!matches.empty()) group = matches.front();
    }
    if (group) {
        if (_toBind.empty()) {
            std::vector<engine::AudioSource*> sources;
            Object().GetComponentsInChildren(sources, engine::Include::Inactive);
            for (engine::AudioSource* source : sources)
                source->SetGroup(group);
        }
        for (const engine::Ref<engine::AudioSource>& source : _toBind) {
            // A listed source that no longer resolves is skipped.
            if (engine::AudioSource* target = source.TryGet()) target->SetGroup(group);
        }
    }
    engine::Destroy(*this);
}

} // namespace game::flow
