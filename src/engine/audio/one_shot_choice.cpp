#include <engine/audio/one_shot_choice.h>

namespace engine::detail {
namespace {

/// Of two playing voices, whether `a` is the one to give up first: less important, or as
/// important and older.
bool YieldsBefore(const Voice& a, const Voice& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.startSerial < b.startSerial;
}

} // namespace

int ChooseOneShotVoice(std::span<const Voice> pool, const AudioClip& clip, int priority, double now,
                       const OneShotRules& rules) {
    int free = -1;
    int weakest = -1;
    int oldestRepeat = -1;
    int repeats = 0;
    bool tooSoon = false;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        const Voice& voice = pool[static_cast<std::size_t>(i)];
        if (!voice.playing) {
            if (free < 0) free = i;
            continue;
        }
        if (weakest < 0 || YieldsBefore(voice, pool[static_cast<std::size_t>(weakest)])) weakest = i;
        if (!(voice.clip == clip)) continue;
        ++repeats;
        if (now - voice.startTime < rules.repeatSpacing) tooSoon = true;
        if (oldestRepeat < 0 ||
            voice.startSerial < pool[static_cast<std::size_t>(oldestRepeat)].startSerial) {
            oldestRepeat = i;
        }
    }
    // Two starts of one clip close together add up in phase: the later one adds nothing but level.
    if (tooSoon) return -1;
    // Priority numbers grow as importance falls: a voice may be taken by a sound at least as important.
    const auto takes = [&](int victim) {
        return victim >= 0 && pool[static_cast<std::size_t>(victim)].priority >= priority ? victim : -1;
    };
    if (repeats >= rules.repeatsPerClip) return takes(oldestRepeat);
    if (free >= 0) return free;
    return takes(weakest);
}

} // namespace engine::detail
