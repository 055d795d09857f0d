// SoundManager: how gameplay, interface and feedback play their sound effects.
// Effects are one-shots: they share the sound system's pool of voices, the
// least important giving way when a crowd plays, and repeats of one clip are
// spaced and limited (audio_system.h). Every sound is two-dimensional, so
// where in the world an effect plays changes nothing.
#pragma once

#include <engine/audio/audio_system.h>

namespace engine::SoundManager {

/// Plays a clip once on the effects track through its options' mixer group, volume and pitch.
/// No clip plays nothing. Returns whether it started.
bool PlayEffect(const AudioClip& clip, const OneShot& options = {});

} // namespace engine::SoundManager
