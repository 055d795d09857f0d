#include <algorithm>
#include <cmath>

#include <engine/audio/audio_system.h>
#include <engine/audio/mixer_group.h>
#include <engine/core/log.h>

namespace engine {

float DecibelsToGain(float decibels) noexcept {
    if (!(decibels > MixerGroup::SILENT_DECIBELS)) return 0.f;
    return std::pow(10.f, std::min(decibels, MixerGroup::MAX_DECIBELS) / 20.f);
}

void MixerGroup::Describe(Schema<MixerGroup>& schema) {
    schema.Field("parent", &MixerGroup::_parent);
    schema.Field("volume", &MixerGroup::_volume).AtMost(MAX_DECIBELS);
}

std::string_view MixerGroup::GroupName() const noexcept {
    const std::string_view name = Name();
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

void MixerGroup::SetVolume(float decibels) {
    const float clamped =
        std::isnan(decibels) ? SILENT_DECIBELS : std::clamp(decibels, SILENT_DECIBELS, MAX_DECIBELS);
    if (clamped == _volume) return;
    _volume = clamped;
    if (AudioSystem* audio = AudioSystem::TryCurrent()) audio->RefreshGains();
}

float MixerGroup::ChainGain() const {
    // OnEnable breaks cycles; the bound keeps a sound played before that from walking forever.
    float gain = DecibelsToGain(_volume);
    int depth = 0;
    for (const MixerGroup* group = _parent.TryGet(); group && depth < MAX_DEPTH;
         group = group->_parent.TryGet(), ++depth)
        gain *= DecibelsToGain(group->_volume);
    return gain;
}

void MixerGroup::OnEnable() {
    // A slow and a fast walk up the parents meet only on a cycle, which would make every
    // gain walk endless: cut it where they meet, once.
    MixerGroup* slow = this;
    MixerGroup* fast = this;
    while (fast && fast->_parent.TryGet()) {
        slow = slow->_parent.TryGet();
        fast = fast->_parent.TryGet()->_parent.TryGet();
        if (fast && slow == fast) {
            Log::Error("This mixer group is its own ancestor; it now plays as a top group.", *slow);
            slow->_parent.Reset();
            return;
        }
    }
}

} // namespace engine
