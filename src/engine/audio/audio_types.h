// The sound types that content can author: the component AudioSource, the data
// assets MixerGroup and AudioMixer, and the record MixerParameter.
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the sound types; raises ArgumentError when one of them is registered already.
void RegisterAudioTypes(ContentRegistry& registry);

} // namespace engine
