// KitchenUIManager: the owner of the kitchen's two full-screen panels, the
// upgrade screen and the level-select panel. It keeps a counter of reasons for
// which the player's game input must be off (open panels, popups, marked
// objects) and switches the input hub from it, closes open panels with the E
// key, resets everything on the return from the dungeon and tells the stations
// when the upgrade screen closes. A run's start closes the panels and gives
// back the reasons they held. At its start it has the skill tree screen make
// its views ahead of time. It also knows the on-screen interact button of
// touch play, which the recipe book silences while it is open.
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>

namespace engine {
class RectTransform;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class MobileVirtualInteractButton;

class KitchenUIManager final : public engine::SceneSingleton<KitchenUIManager> {
public:
    /// Seconds of scaled game time within which a second toggle of a panel is ignored.
    static constexpr float TOGGLE_DEBOUNCE = 0.05f;

    static void Describe(engine::Schema<KitchenUIManager>& schema);

    static bool HasInstance() noexcept { return Exists(); }
    /// The instance when there is one; false (and nullptr) otherwise.
    static bool TryGetInstance(KitchenUIManager*& manager) noexcept {
        manager = Instance();
        return manager != nullptr;
    }

    /// Raised when the upgrade screen closes and when the kitchen interface is reset.
    inline static engine::StaticEvent<> OnUpgradeScreenClosed;

    bool IsUpgradeScreenActive() const;
    bool IsLevelSelectPanelActive() const;

    /// The on-screen interact button of touch play (authored); none when the scene has none.
    ui::MobileVirtualInteractButton* MobileVirtualInteractButton() const noexcept;

    std::uint32_t InputDisablingCounter() const noexcept { return _inputDisablingCounter; }
    /// Stores the count (a decrement below 0 stores 0) and enables the input hub exactly
    /// while it is 0.
    void SetInputDisablingCounter(std::uint32_t counter);

    void ToggleUpgradesPanel();
    void ToggleLevelSelectPanel();
    void TryClosingUpgradePanel();
    void TryClosingLevelSelectPanel();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Opens a closed panel or closes an open one, unless the pause menu or the task popup is
    /// open or the panel's last toggle is less than TOGGLE_DEBOUNCE back; nor does it open one
    /// while a popup sequence runs. True when it flipped.
    bool TogglePanel(const engine::Ref<engine::RectTransform>& panel, float& lastToggleTime,
                     bool isUpgradeScreen);
    /// Open, and toggled more than TOGGLE_DEBOUNCE ago.
    static bool CanClose(const engine::Ref<engine::RectTransform>& panel, float lastToggleTime);
    /// Both panels closed, the input on, and the stations told that the upgrade screen closed.
    void ReturnToTheKitchen();
    void OnRunStarted();
    /// Starts the skill tree screen's making of its views while it is still closed; it is not
    /// awaited and ends when this manager is destroyed.
    void PrewarmUpgradeScreen();

    engine::Ref<engine::RectTransform> _upgradeScreen;
    engine::Ref<engine::RectTransform> _levelSelectionPanel;
    engine::Ref<ui::MobileVirtualInteractButton> _mobileVirtualInteractButton;
    // Seconds of scaled game time at which each panel was last toggled.
    float _lastUpgradeScreenToggleTime = 0.f;
    float _lastLevelSelectToggleTime = 0.f;
    std::uint32_t _inputDisablingCounter = 0;
};

} // namespace game::ui
