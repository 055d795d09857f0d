// ToggleGroup: toggles that exclude one another. Toggles register while they
// are enabled, in that order; Toggles() is the group's own list (registration
// order), so a view of it follows later changes.
#pragma once

#include <vector>

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    bool AllowSwitchOff() const noexcept { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) noexcept { _allowSwitchOff = allow; }

    /// The registered toggles in registration order.
    const std::vector<Ref<Toggle>>& Toggles() const noexcept { return _toggles; }
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns every other toggle off (notifying or not); raises ArgumentError for a toggle that is
    /// not registered here.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    /// The toggles that are on, in registration order.
    void ActiveToggles(std::vector<Toggle*>& results) const;
    Toggle* FirstActiveToggle() const;
    /// Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

private:
    /// Without allowSwitchOff, one toggle starts on.
    void OnStart() override;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
