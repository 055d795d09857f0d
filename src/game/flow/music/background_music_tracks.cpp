// Which track the music controller plays: the kitchen pool's picks and the
// combat track of a biome.
#include <engine/core/random.h>
#include <game/flow/game_manager.h>
#include <game/flow/music/background_music_controller.h>

namespace game::flow {

// An entry in range but without a clip is invalid too, so picks skip empty entries of the authored
// list.
bool BackgroundMusicController::IsValidKitchenIndex(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _kitchenTracks.size() &&
           static_cast<bool>(_kitchenTracks[static_cast<std::size_t>(index)]);
}

void BackgroundMusicController::PrepareKitchenMusic() {
    _currentKitchenTrackIndex = SelectKitchenTrackIndex();
    EnsurePlaying(GetCurrentKitchenSource());
}

// Without random picks, the choice made in OnCreate stays and the same track returns.
void BackgroundMusicController::PrepareKitchenMusicForReturn() {
    if (_randomizeKitchenTrackOnReturn) PrepareKitchenMusic();
}

std::int32_t BackgroundMusicController::SelectKitchenTrackIndex() {
    const auto count = static_cast<std::int32_t>(_kitchenTracks.size());
    if (count == 0) return -1;
    // The fixed choice is the first entry with a clip: if only entry 0 of three is empty, this
    // gives 1.
    if (!_randomizeKitchenTrackOnReturn || count == 1) {
        for (std::int32_t i = 0; i < count; ++i) {
            if (IsValidKitchenIndex(i)) return i;
        }
        return -1;
    }
    if (_useUniqueKitchenRandomization) return NextUniqueKitchenTrackIndex();

    std::int32_t pick = engine::Random::Range(0, count);
    // The same track twice in a row moves on to the next one.
    if (pick == _currentKitchenTrackIndex) pick = (pick + 1) % count;
    // With four tracks, current 2 and a pick of 2, the pick becomes 3; if 3 has no clip, the walk
    // wraps round to 0. It tries each index once, so it can come back to the current track when
    // the others it meets are empty.
    for (std::int32_t step = 0; step < count; ++step) {
        const std::int32_t index = (pick + step) % count;
        if (IsValidKitchenIndex(index)) return index;
    }
    return -1;
}

std::int32_t BackgroundMusicController::NextUniqueKitchenTrackIndex() {
    // Also true on the first call, when the order is still empty and the index is 0.
    if (_uniqueKitchenTrackOrderIndex >= _uniqueKitchenTrackOrder.size()) {
        // A new cycle: every valid track once, never starting with the one just heard.
        _uniqueKitchenTrackOrder.clear();
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(_kitchenTracks.size()); ++i) {
            if (IsValidKitchenIndex(i)) _uniqueKitchenTrackOrder.push_back(i);
        }
        // A Fisher-Yates shuffle: each slot, from the last down, swaps with a random slot at or
        // before it.
        for (std::size_t i = _uniqueKitchenTrackOrder.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(i)));
            std::swap(_uniqueKitchenTrackOrder[i - 1], _uniqueKitchenTrackOrder[j]);
        }
        // With 2 just heard, a shuffled order of 2, 0, 1 becomes 1, 0, 2.
        if (_uniqueKitchenTrackOrder.size() >= 2 &&
            _uniqueKitchenTrackOrder.front() == _currentKitchenTrackIndex)
            std::swap(_uniqueKitchenTrackOrder.front(), _uniqueKitchenTrackOrder.back());
        _uniqueKitchenTrackOrderIndex = 0;
    }
    if (_uniqueKitchenTrackOrder.empty()) return -1;
    return _uniqueKitchenTrackOrder[_uniqueKitchenTrackOrderIndex++];
}

const engine::AudioClip* BackgroundMusicController::CombatClip(std::int32_t biomeIndex) const {
    if (_combatTracksByBiome.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(_combatTracksByBiome.size()) - 1;
    // With three tracks, biome 5 uses track 2 and biome -1 uses track 0. If the chosen entry is
    // empty, the first track stands in for it.
    const std::int32_t index = std::clamp(biomeIndex, 0, last);
    const engine::AudioClip& clip = _combatTracksByBiome[static_cast<std::size_t>(index)];
    if (clip) return &clip;
    return _combatTracksByBiome.front() ? &_combatTracksByBiome.front() : nullptr;
}

void BackgroundMusicController::PrepareCombatMusic(std::int32_t biomeIndex) {
    const engine::AudioClip* clip = CombatClip(biomeIndex);
    engine::AudioSource* source = _combatSource.TryGet();
    if (!clip || !source) return;
    // The same clip for the same biome keeps its position, so a switch can prepare it twice
    // without a restart. Two biomes that share a clip still start it from 0.
    if (!(source->Clip() == *clip) || _preparedCombatBiomeIndex != biomeIndex) {
        _preparedCombatBiomeIndex = biomeIndex;
        source->SetClip(*clip);
        source->SetTime(0.f);
    }
    EnsurePlaying(source);
}

// Without a game manager or a selection, the combat source keeps whatever clip it had.
void BackgroundMusicController::PrepareSelectedCombatMusic() {
    const GameManager* game = GameManager::Instance();
    const BiomeSelection* selection = game ? game->BiomeSelection() : nullptr;
    if (selection) PrepareCombatMusic(selection->SelectedBiome());
}

void BackgroundMusicController::PrepareCombatMusicForRunStart() {
    PrepareSelectedCombatMusic();
}

} // namespace game::flow
