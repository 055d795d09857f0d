// BiomeSelection: the content of the kitchen's level-select panel. It holds the
// biome chosen for the next run, makes one toggle per biome open or locked from
// the save's count of completed biomes, previews the selected biome and up to
// three of its enemies (hiding those not yet killed), and closes its panel on a
// press outside it.
#pragma once

#include <cstdint>

#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::flow {

class BiomeSelection final : public engine::Component {
public:
    static constexpr std::int32_t EnemyPreviewSlotCount = 3;
    /// The shortest close lock, in seconds.
    static constexpr float CloseInputGracePeriod = 0.1f;

    static void Describe(engine::Schema<BiomeSelection>& schema);

    /// The chosen biome's index. Writing it refreshes nothing.
    std::int32_t SelectedBiome() const noexcept { return _selectedBiome; }
    void SetSelectedBiome(std::int32_t biome) noexcept { _selectedBiome = biome; }

    /// Every toggle's lock state from the save, then the newest unlocked biome selected.
    void UpdateButtons();
    void SelectMostRecentlyUnlockedBiome();
    /// Switches the toggles to that biome silently, selects it and refreshes.
    void SelectBiomeToggle(std::int32_t biomeIndex);
    /// A toggle was switched on.
    void OnBiomeSelected(std::int32_t biomeIndex);
    void RefreshPreview();
    std::int32_t GetHighestUnlockedBiomeIndex() const;
    void ForceClosePanel();

private:
    std::int32_t _selectedBiome = 0;
};

} // namespace game::flow
