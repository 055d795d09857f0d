// Toggle: a control that is on or off; a click or submit flips it. Its
// graphic (a checkmark) shows while it is on. In a ToggleGroup at most one is
// on: turning one on turns the others off, and without allowSwitchOff the last
// one on cannot be turned off.
//
// SetIsOn notifies (OnValueChanged, then the authored `onValueChanged`
// wiring) only when the value changes; SetIsOnWithoutNotify never notifies.
#pragma once

#include <engine/content/wiring.h>
#include <engine/core/event.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/controls/toggle_group.h>

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const noexcept { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group.TryGet(); }
    /// Joins a group (none: leaves it).
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return _graphic.TryGet(); }
    void SetCheckGraphic(Graphic* graphic);

    /// Raised with the new value on every change.
    Event<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Set(bool on, bool notify);
    void Flip();
    void ShowCheck();
    void JoinGroup(ToggleGroup* group);

    bool _isOn = true;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    Wiring _onValueChanged;
};

} // namespace engine
