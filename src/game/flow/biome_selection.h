// BiomeSelection: the content of the kitchen's level-select panel. It holds the
// biome chosen for the next run, makes one toggle per biome open or locked from
// the save's count of completed biomes, previews the selected biome and up to
// three of its enemies (hiding those not yet killed), and closes its panel on a
// press outside it.
//
// The selection never points past the biome list, and a toggle pressed while a
// run is under way changes neither the selection nor the toggles: the run has
// copied its biome already, and the kitchen shows what the next run will take.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>
#include <engine/ui/canvas.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {
class BiomeConfig;
class ContentDefinition;
} // namespace game::model

namespace game::ui {
class BiomeSelectionToggle;
}

namespace game::flow {

class BiomeSelection final : public engine::Component {
public:
    static constexpr std::int32_t EnemyPreviewSlotCount = 3;
    /// The shortest close lock, in seconds.
    static constexpr float CloseInputGracePeriod = 0.1f;
    /// The direct child whose feedback player is the panel's open animation.
    static constexpr const char* APPEAR_FEEDBACK_CHILD = "Appear";

    /// One previewed enemy: its icon and its name, in one row of the panel.
    struct EnemyPreviewSlot {
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::Text> Name;

        bool IsValid() const noexcept { return Icon.IsAlive() && Name.IsAlive(); }
        /// Shows or hides the row: the icon's parent, or the name's without an icon.
        void SetActive(bool active) const;

        static void Describe(engine::Schema<EnemyPreviewSlot>& schema);
    };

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

    /// Seconds after opening before an outside press may close the panel.
    float GetCloseLockDuration() const;
    bool CanCloseFromDirectInput() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnClick(const engine::InputActionContext& context);
    /// The index lies within the biome list (or no list is known to say otherwise).
    bool IsSelectable(std::int32_t biomeIndex) const;
    /// A run is under way: the selection waits for the kitchen.
    static bool IsRunUnderWay();
    /// Each previewed enemy's first room (from 1) in the biome, or -1 when it spawns in none.
    void FillEnemyIntroFloors(const model::BiomeConfig& biome);
    /// Shows the slot's row for an enemy (its picture and name, or the hidden ones), hides it without.
    void SetSlot(std::int32_t slot, const model::ContentDefinition* enemy, bool revealed);
    void EnsurePreviewUi();
    void EnsureSlot(std::int32_t slot, engine::RectTransform& preview);

    std::vector<engine::Ref<ui::BiomeSelectionToggle>> _biomeSelectionToggles;
    engine::Ref<engine::Image> _biomePreviewImage;
    std::vector<EnemyPreviewSlot> _enemyPreviewSlots = std::vector<EnemyPreviewSlot>(EnemyPreviewSlotCount);
    engine::Color _hiddenEnemyIconColor{0.f, 0.f, 0.f, 1.f};
    std::string _hiddenEnemyName = "???";
    engine::Ref<engine::RectTransform> _selectionBounds;
    engine::Ref<engine::Canvas> _selectionCanvas;
    engine::Ref<engine::FeedbackPlayer> _appearFeedback;
    float _closeUnlockAnimationProgress = 0.8f;

    std::int32_t _selectedBiome = 0;
    std::array<std::int32_t, EnemyPreviewSlotCount> _enemyIntroFloorBuffer{-1, -1, -1};
    float _panelOpenedAtTime = std::numeric_limits<float>::lowest();
    engine::Ref<engine::InputAction> _click;
};

} // namespace game::flow
