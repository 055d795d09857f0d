// Which voice of the pool a new one-shot takes, so that a crowd of sounds
// neither drowns what matters nor piles up into clipping. Internal to the
// sound module; the rules are documented on AudioSystem::PlayOneShot.
#pragma once

#include <span>

#include <engine/audio/voice.h>

namespace engine::detail {

struct OneShotRules {
    int repeatsPerClip;   ///< At most this many voices play one clip at once.
    double repeatSpacing; ///< Real seconds between two starts of one clip, at least.
};

/// The index of the pool voice to start the one-shot on (free, or stolen), or -1 to drop it.
/// The voices' `playing` flags must be up to date.
int ChooseOneShotVoice(std::span<const Voice> pool, const AudioClip& clip, int priority, double now,
                       const OneShotRules& rules);

} // namespace engine::detail
