#include <engine/audio/audio_mixer.h>
#include <engine/scene/world.h>
#include <game/flow/binders/bind_mixer_group.h>

namespace game::flow {

namespace {

/// The game's mixer: the world's first mixer data asset.
engine::AudioMixer* FindMixer() {
    engine::World& world = engine::World::Current();
    for (std::size_t i = 0; i < world.DataAssetCount(); ++i) {
        if (auto* mixer = dynamic_cast<engine::AudioMixer*>(&world.DataAssetAt(i))) return mixer;
    }
    return nullptr;
}

} // namespace

void BindMixerGroup::Describe(engine::Schema<BindMixerGroup>& schema) {
    schema.Field("_mixerGroupName", &BindMixerGroup::_mixerGroupName);
    schema.Field("_toBind", &BindMixerGroup::_toBind);
}

void BindMixerGroup::OnCreate() {
    engine::Ref<engine::MixerGroup> group;
    if (engine::AudioMixer* mixer = FindMixer()) {
        const std::vector<engine::Ref<engine::MixerGroup>> matches =
            mixer->FindMatchingGroups(_mixerGroupName);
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
            if (engine::AudioSource* target = source.TryGet()) target->SetGroup(group);
        }
    }
    engine::Destroy(*this);
}

} // namespace game::flow
