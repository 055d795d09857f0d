// BiomeSelectionToggle: one entry of the level-select panel's list of biomes.
// The panel configures it at each refresh: it can be switched on only while its
// biome is unlocked, shows its lock otherwise, and tells the panel when the
// player switches it on. A silent change of the toggle still updates the
// entry's highlight (its ScaleOnHighlight), which hears no notice.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class SceneObject;
class Toggle;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class BiomeSelection;
}

namespace game::ui {

class ScaleOnHighlight;

class BiomeSelectionToggle final : public engine::Component {
public:
    static void Describe(engine::Schema<BiomeSelectionToggle>& schema);

    /// The authored toggle, else the one on this object; nullptr without either.
    engine::Toggle* Toggle() const;
    /// The biome's position in the biome list.
    std::int32_t BiomeIndex() const noexcept { return _biomeIndex; }

    /// Stores the biome and the panel that owns this entry; the toggle is interactable exactly
    /// while the biome is unlocked, and the lock shows exactly while it is locked.
    void UpdateButton(std::int32_t biomeIndex, bool unlocked, flow::BiomeSelection* owner);
    /// Sets the toggle without its change notice.
    void SetIsOnWithoutNotify(bool on);
    /// The toggle's change: switched on, it reports this biome to the owning panel.
    void OnValueChanged(bool on);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::SceneObject> _lockedImage;
    engine::Ref<ScaleOnHighlight> _scaleOnHighlight;
    engine::Ref<flow::BiomeSelection> _biomeSelection;
    std::int32_t _biomeIndex = 0;
};

} // namespace game::ui
