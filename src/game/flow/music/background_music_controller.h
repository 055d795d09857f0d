// BackgroundMusicController: the game's music, a pool of kitchen tracks and one
// combat track per biome. Each track loops on its own source from the moment it
// is prepared; switching music never stops or starts playback, it only fades
// source volumes between 0 and the target volume in real time. A muted kitchen
// track keeps advancing and is heard from wherever it got to when it returns.
//
// The controller follows no event: the start of play, the run start, the
// return to the kitchen and the outro call it. At most one fade runs per source
// and one switch at a time; a new one replaces the old and starts from the
// volume the old had reached. User volumes act on the mixer, not here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/audio/audio_source.h>
#include <engine/audio/mixer_group.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace game::flow {

class BackgroundMusicController final : public engine::SceneSingleton<BackgroundMusicController> {
public:
    static void Describe(engine::Schema<BackgroundMusicController>& schema);

    /// The current kitchen track to the target volume, every other to 0.
    void FadeInKitchenMusic() { FadeInKitchenMusic(_defaultFadeInDuration); }
    void FadeInKitchenMusic(float duration);
    void FadeOutKitchenMusic() { FadeOutKitchenMusic(_defaultFadeOutDuration); }
    void FadeOutKitchenMusic(float duration);
    /// Prepares the selected biome's combat track, then fades it in.
    void FadeInCombatMusic() { FadeInCombatMusic(_defaultFadeInDuration); }
    void FadeInCombatMusic(float duration);
    void FadeOutCombatMusic() { FadeOutCombatMusic(_defaultFadeOutDuration); }
    void FadeOutCombatMusic(float duration);
    /// Kitchen out at once, combat in after `delay` seconds of real time.
    void SwitchToCombatMusic() { SwitchToCombatMusic(_defaultDelayBetweenFadeOutAndFadeIn); }
    void SwitchToCombatMusic(float delay);
    /// Combat out at once, kitchen in after `delay` seconds of real time.
    void SwitchToKitchenMusic() { SwitchToKitchenMusic(_defaultDelayBetweenFadeOutAndFadeIn); }
    void SwitchToKitchenMusic(float delay);
    void PrepareCombatMusicForRunStart();
    /// Picks and prepares a new kitchen track when picks are random.
    void PrepareKitchenMusicForReturn();
    /// The source of the current kitchen track, or nullptr.
    engine::AudioSource* GetCurrentKitchenSource() const;
    /// Ends every fade and switch; every source plays on at volume 0.
    void StopAll();

    /// The kitchen track that is or will be heard; -1 for none.
    std::int32_t CurrentKitchenTrackIndex() const noexcept { return _currentKitchenTrackIndex; }
    engine::AudioSource* CombatSource() const noexcept { return _combatSource.TryGet(); }
    engine::AudioSource* KitchenSource(std::size_t index) const {
        return index < _kitchenSources.size() ? _kitchenSources[index].TryGet() : nullptr;
    }

protected:
    void OnCreate() override;

private:
    struct FadeSlot {
        std::optional<engine::CancellationTokenSource> running;
    };

    engine::AudioSource& MakeSource(const char* name, const engine::AudioClip* clip);
    static void EnsurePlaying(engine::AudioSource* source);
    void FadeTo(engine::AudioSource* source, FadeSlot& slot, float target, float duration);
    engine::Task<> RunFade(engine::Ref<engine::AudioSource> source, float target, float duration,
                           engine::CancellationToken token);
    void FadeKitchen(float duration, bool fadeInCurrent);
    engine::Task<> SwitchToCombat(float delay, engine::CancellationToken token);
    engine::Task<> SwitchToKitchen(float delay, engine::CancellationToken token);
    engine::CancellationToken StartSwitch();

    void PrepareKitchenMusic();
    void PrepareCombatMusic(std::int32_t biomeIndex);
    void PrepareSelectedCombatMusic();
    bool IsValidKitchenIndex(std::int32_t index) const;
    std::int32_t SelectKitchenTrackIndex();
    std::int32_t NextUniqueKitchenTrackIndex();
    const engine::AudioClip* CombatClip(std::int32_t biomeIndex) const;

    std::vector<engine::AudioClip> _kitchenTracks;
    std::vector<engine::AudioClip> _combatTracksByBiome;
    engine::Ref<engine::MixerGroup> _musicAudioGroup;
    float _targetVolume = 1.f;
    float _defaultFadeInDuration = 1.f;
    float _defaultFadeOutDuration = 1.5f;
    float _defaultDelayBetweenFadeOutAndFadeIn = 0.f;
    bool _randomizeKitchenTrackOnReturn = false;
    bool _useUniqueKitchenRandomization = false;

    std::vector<engine::Ref<engine::AudioSource>> _kitchenSources;
    engine::Ref<engine::AudioSource> _combatSource;
    std::vector<FadeSlot> _kitchenFades;
    FadeSlot _combatFade;
    std::optional<engine::CancellationTokenSource> _switchFade;
    std::int32_t _currentKitchenTrackIndex = -1;
    std::int32_t _preparedCombatBiomeIndex = -1;
    std::vector<std::int32_t> _uniqueKitchenTrackOrder;
    std::size_t _uniqueKitchenTrackOrderIndex = 0;
};

} // namespace game::flow
