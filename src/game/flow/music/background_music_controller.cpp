/*
 * Gives each kitchen track a looping source of its own, adds one shared combat source, and makes
 * music heard or unheard by moving source volumes. OnCreate must run first, as it builds the
 * sources and the slots that fades index. The fade and switch methods all end in FadeTo, which
 * replaces the cancellation source in that source's slot and starts RunFade. A switch prepares the
 * incoming music, fades the other out at once and brings the new one in after its delay; both
 * directions share one cancellation slot.
 */
#include <algorithm>
#include <string>
#include <utility>

#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/flow/game_manager.h>
#include <game/flow/music/background_music_controller.h>

namespace game::flow {

void BackgroundMusicController::Describe(engine::Schema<BackgroundMusicController>& schema) {
    schema.Field("_kitchenTracks", &BackgroundMusicController::_kitchenTracks);
    schema.Field("_combatTracksByBiome", &BackgroundMusicController::_combatTracksByBiome);
    schema.Field("_musicAudioGroup", &BackgroundMusicController::_musicAudioGroup);
    schema.Field("_targetVolume", &BackgroundMusicController::_targetVolume).AtLeast(0.f).AtMost(1.f);
    schema.Field("_defaultFadeInDuration", &BackgroundMusicController::_defaultFadeInDuration).AtLeast(0.f);
    schema.Field("_defaultFadeOutDuration", &BackgroundMusicController::_defaultFadeOutDuration).AtLeast(0.f);
    schema
        .Field("_defaultDelayBetweenFadeOutAndFadeIn",
               &BackgroundMusicController::_defaultDelayBetweenFadeOutAndFadeIn)
        .AtLeast(0.f);
    schema.Field("_randomizeKitchenTrackOnReturn",
                 &BackgroundMusicController::_randomizeKitchenTrackOnReturn);
    schema.Field("_useUniqueKitchenRandomization",
                 &BackgroundMusicController::_useUniqueKitchenRandomization);
    // The casts pick the overloads without arguments, so these operations use the authored default
    // durations and delay.
    schema.Operation("FadeInKitchenMusic", static_cast<void (BackgroundMusicController::*)()>(
                                               &BackgroundMusicController::FadeInKitchenMusic));
    schema.Operation("SwitchToKitchenMusic", static_cast<void (BackgroundMusicController::*)()>(
                                                 &BackgroundMusicController::SwitchToKitchenMusic));
    schema.Operation("SwitchToCombatMusic", static_cast<void (BackgroundMusicController::*)()>(
                                                &BackgroundMusicController::SwitchToCombatMusic));
    schema.Operation("StopAll", &BackgroundMusicController::StopAll);
}

// Tracks, sources and fade slots share one index, so a track without a clip still gets its source
// and slot. Kitchen tracks start playing here at volume 0, before one is chosen as current.
void BackgroundMusicController::OnCreate() {
    _kitchenSources.clear();
    for (std::size_t i = 0; i < _kitchenTracks.size(); ++i) {
        const std::string name = "Kitchen Music " + std::to_string(i + 1);
        engine::AudioSource& source = MakeSource(name.c_str(), &_kitchenTracks[i]);
        _kitchenSources.emplace_back(&source);
        EnsurePlaying(&source);
    }
    _kitchenFades.resize(_kitchenTracks.size());
    _combatSource = engine::Ref<engine::AudioSource>(&MakeSource("Combat Music", nullptr));
    PrepareKitchenMusic();
    PrepareSelectedCombatMusic();
}

engine::AudioSource& BackgroundMusicController::MakeSource(const char* name, const engine::AudioClip* clip) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &Object());
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.SetGroup(_musicAudioGroup);
    source.SetLoop(true);
    source.SetVolume(0.f);
    source.SetPlayOnEnable(false);
    if (clip) source.SetClip(*clip);
    return source;
}

// Leaves a source that is already playing alone, so repeated calls do not restart it.
void BackgroundMusicController::EnsurePlaying(engine::AudioSource* source) {
    if (source && source->Clip() && source->IsActiveAndEnabled() && !source->IsPlaying()) source->Play();
}

// Fades.

void BackgroundMusicController::FadeTo(engine::AudioSource* source, FadeSlot& slot, float target,
                                       float duration) {
    if (!source || !source->Clip()) return;
    // The old fade has to end before the new one starts, or both would write the same volume frame
    // after frame.
    foundation::TryCancel(slot.running);
    EnsurePlaying(source);
    slot.running.emplace();
    RunFade(engine::Ref<engine::AudioSource>(source), target, duration, slot.running->Token()).Forget();
}

engine::Task<> BackgroundMusicController::RunFade(engine::Ref<engine::AudioSource> source, float target,
                                                  float duration, engine::CancellationToken token) {
    engine::AudioSource* playing = source.TryGet();
    if (!playing) co_return;
    const float start = playing->Volume();
    // The negated test also catches NaN: like zero or a negative duration, it sets the volume at
    // once, where the loop below would never reach its end.
    if (!(duration > 0.f)) {
        playing->SetVolume(target);
        co_return;
    }
    // Real time, so that music fades while the game is paused; the first step is taken at once.
    float elapsed = 0.f;
    for (;;) {
        elapsed += engine::Time::RealDeltaTime();
        if (elapsed >= duration) break;
        // From volume 0.2 to 1 over 2 seconds, 0.5 seconds in gives 0.2 + 0.8 * 0.25 = 0.4.
        playing->SetVolume(start + (target - start) * std::clamp(elapsed / duration, 0.f, 1.f));
        co_await engine::NextFrame(token);
        // The source may be destroyed during the wait, so the reference is resolved again after
        // each frame.
        if (!(playing = source.TryGet())) co_return;
    }
    playing->SetVolume(target);
}

// Every source gets a fade, so after a new pick the former track sinks while the new one rises. An
// index of -1 matches no source, and all of them go to 0.
void BackgroundMusicController::FadeKitchen(float duration, bool fadeInCurrent) {
    for (std::size_t i = 0; i < _kitchenSources.size(); ++i) {
        const bool audible = fadeInCurrent && static_cast<std::int32_t>(i) == _currentKitchenTrackIndex;
        FadeTo(_kitchenSources[i].TryGet(), _kitchenFades[i], audible ? _targetVolume : 0.f, duration);
    }
}

void BackgroundMusicController::FadeInKitchenMusic(float duration) {
    FadeKitchen(duration, true);
}

void BackgroundMusicController::FadeOutKitchenMusic(float duration) {
    FadeKitchen(duration, false);
}

void BackgroundMusicController::FadeInCombatMusic(float duration) {
    // Prepared again because the selected biome may have changed during a switch's delay; if it
    // has not, the clip keeps its position.
    PrepareSelectedCombatMusic();
    FadeTo(_combatSource.TryGet(), _combatFade, _targetVolume, duration);
}

void BackgroundMusicController::FadeOutCombatMusic(float duration) {
    FadeTo(_combatSource.TryGet(), _combatFade, 0.f, duration);
}

// Switches.

engine::CancellationToken BackgroundMusicController::StartSwitch() {
    // Ends a switch still in its delay: a return to the kitchen during that time drops the pending
    // combat fade-in. Volume fades already running are left for FadeTo to replace.
    foundation::TryCancel(_switchFade);
    _switchFade.emplace();
    return _switchFade->Token();
}

void BackgroundMusicController::SwitchToCombatMusic(float delay) {
    SwitchToCombat(delay, StartSwitch()).Forget();
}

void BackgroundMusicController::SwitchToKitchenMusic(float delay) {
    SwitchToKitchen(delay, StartSwitch()).Forget();
}

// With no delay the two fades overlap: at the header's defaults the kitchen sinks over 1.5 seconds
// while combat rises over 1. With a delay of 2, combat starts half a second after the kitchen has
// reached 0.
engine::Task<> BackgroundMusicController::SwitchToCombat(float delay, engine::CancellationToken token) {
    PrepareSelectedCombatMusic();
    FadeKitchen(_defaultFadeOutDuration, false);
    if (delay > 0.f) co_await engine::RealDelay(delay, token);
    FadeInCombatMusic(_defaultFadeInDuration);
}

engine::Task<> BackgroundMusicController::SwitchToKitchen(float delay, engine::CancellationToken token) {
    // The pick is made before the wait, so CurrentKitchenTrackIndex already names the track to
    // come while combat fades out.
    PrepareKitchenMusicForReturn();
    FadeOutCombatMusic(_defaultFadeOutDuration);
    if (delay > 0.f) co_await engine::RealDelay(delay, token);
    FadeKitchen(_defaultFadeInDuration, true);
}

void BackgroundMusicController::StopAll() {
    // A switch left waiting would start its fade-in after the volumes were set to 0, so it is
    // cancelled too. Each fade is likewise cancelled before its source is muted.
    foundation::TryCancel(_switchFade);
    for (std::size_t i = 0; i < _kitchenSources.size(); ++i) {
        foundation::TryCancel(_kitchenFades[i].running);
        if (engine::AudioSource* source = _kitchenSources[i].TryGet()) source->SetVolume(0.f);
    }
    foundation::TryCancel(_combatFade.running);
    if (engine::AudioSource* source = _combatSource.TryGet()) source->SetVolume(0.f);
}

engine::AudioSource* BackgroundMusicController::GetCurrentKitchenSource() const {
    if (!IsValidKitchenIndex(_currentKitchenTrackIndex)) return nullptr;
    return _kitchenSources[static_cast<std::size_t>(_currentKitchenTrackIndex)].TryGet();
}

} // namespace game::flow
