// ToggleCollectionTabSwitch: steps through a row of tab toggles with the
// "UI/ChangeTab" action of the interface's input module (the shoulder
// buttons, Q and R): the action's value, rounded to the nearest whole number
// (halves to the even one), is how many tabs to step, and the step wraps round
// at both ends. With no tab on, any step turns the first on; a row of fewer
// than two tabs does nothing. Without a module or without the action it stays
// idle.
//
//   components:
//     ToggleCollectionTabSwitch: { _toggles: [Tabs/One, Tabs/Two, Tabs/Three] }
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>

namespace engine {
class Toggle;
class UiInputModule;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class ToggleCollectionTabSwitch final : public engine::Component {
public:
    static void Describe(engine::Schema<ToggleCollectionTabSwitch>& schema);

    /// The action's path in the module's action asset.
    static constexpr const char* ACTION_MAP = "UI";
    static constexpr const char* ACTION_NAME = "ChangeTab";

    void OnTabChange(const engine::InputActionContext& context);
    /// The tab `offset` steps from the one that is on, wrapped round; the first when none is on;
    /// none for fewer than two tabs.
    engine::Toggle* GetToggle(std::int32_t offset) const;
    /// The first tab that is on, or -1.
    static std::int32_t GetActiveToggleIndex(std::span<const engine::Ref<engine::Toggle>> toggles);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Ref<engine::UiInputModule> _inputModule;
    engine::Ref<engine::InputAction> _tabChange;
};

} // namespace game::ui
