/*
 * Forwards an effect to the current audio system, unless the clip is empty.
 */
#include <engine/feedback/sound_manager.h>

namespace engine::SoundManager {

bool PlayEffect(const AudioClip& clip, const OneShot& options) {
    if (!clip) return false;
    return AudioSystem::Current().PlayOneShot(clip, options);
}

} // namespace engine::SoundManager
