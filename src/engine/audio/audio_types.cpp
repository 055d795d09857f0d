/*
 * Ties the sound types to the names that content knows them by; data files hold these strings, so
 * renaming one breaks the files using it.
 */
#include <engine/audio/audio_mixer.h>
#include <engine/audio/audio_source.h>
#include <engine/audio/audio_types.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/content_registry.h>

namespace engine {

void RegisterAudioTypes(ContentRegistry& registry) {
    registry.AddRecord<MixerParameter>("MixerParameter");
    registry.AddDataAsset<MixerGroup>("MixerGroup");
    registry.AddDataAsset<AudioMixer>("AudioMixer");
    registry.AddComponent<AudioSource>("AudioSource");
}

} // namespace engine
