// BindMixerGroup: routes the audio sources of its object to one group of the
// game's mixer (the settings handler's), named in content, then removes itself: it acts once, when it
// is created. Without a matching group the sources keep their output.
#pragma once

#include <string>
#include <vector>

#include <engine/audio/audio_source.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace game::flow {

class BindMixerGroup final : public engine::Component {
public:
    static void Describe(engine::Schema<BindMixerGroup>& schema);

protected:
    void OnCreate() override;

private:
    /// A group's name or the end of its path ("music", "master/music").
    std::string _mixerGroupName;
    /// Left empty: every source on the object and below it, inactive ones too.
    std::vector<engine::Ref<engine::AudioSource>> _toBind;
};

} // namespace game::flow
