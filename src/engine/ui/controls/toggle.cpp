/*
 * Switches toggles on and off and keeps the members of a group exclusive. Toggle::Set stores the
 * new state, lets an active group react, updates the checkmark and then notifies. The group reacts
 * by calling the other toggles' setters, which run Set again, so the others go off and notify
 * before the one turned on does. A toggle has to be registered before it reports to its group;
 * JoinGroup sees to that and OnDisable undoes it.
 */
#include <algorithm>

#include <engine/core/errors.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/controls/toggle_group.h>

namespace engine {

void Toggle::Describe(Schema<Toggle>& schema) {
    DescribeSelectable(schema);
    schema.Field("isOn", &Toggle::_isOn);
    schema.Field("group", &Toggle::_group);
    schema.Field("graphic", &Toggle::_graphic);
    schema.Field("onValueChanged", &Toggle::_onValueChanged);
    schema.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    const bool before = _isOn;
    // Stored before the group is asked, because AnyTogglesOn reads it. When B is turned on, A's
    // nested Set(false) finds B on and stays off; when the only toggle on is turned off, none is
    // found and it goes back on.
    _isOn = on;
    ToggleGroup* group = _group.TryGet();
    if (group && group->IsActiveAndEnabled() && IsActive()) {
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck();
    // The last toggle of a group that keeps one on stays on: nothing changed, so nothing is told.
    if (notify && _isOn != before) {
        OnValueChanged.Raise(_isOn);
        _onValueChanged.Invoke();
    }
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = _graphic.TryGet()) {
        Color tint = check->Tint();
        tint.a = _isOn ? 1.f : 0.f;
        check->CrossFadeTint(tint, 0.f);
    }
}

// Reads _group as the group to leave, so SetGroup assigns that member only afterwards. An inactive
// toggle is not registered until OnEnable calls this again. One that joins while on turns the
// others off, so the latest arrival wins.
void Toggle::JoinGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.TryGet()) old->UnregisterToggle(*this);
    if (group && IsActive()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    JoinGroup(group);
    _group = group;
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(_group.TryGet());
    ShowCheck();
}

void Toggle::OnDisable() {
    // _isOn is left alone, so a toggle that was on takes the group over again when it is next
    // enabled.
    if (ToggleGroup* group = _group.TryGet()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

// The group.

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const Ref<Toggle> ref(toggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) _toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Removing a toggle that is not listed does nothing, so callers need not check first.
    std::erase(_toggles, Ref<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const Ref<Toggle> ref(toggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end())
        throw ArgumentError("The toggle " + toggle.LogName() + " is not in the group " + LogName() + ".");
    // A copy: turning toggles off may run handlers that change the group.
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& other : toggles) {
        Toggle* t = other.TryGet();
        // A handler run earlier in this loop may have destroyed a toggle in the copy, so each
        // reference is looked up just before use.
        if (!t || t == &toggle) continue;
        notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& ref) {
        const Toggle* toggle = ref.TryGet();
        return toggle && toggle->IsOn();
    });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& results) const {
    results.clear();
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* toggle = ref.TryGet(); toggle && toggle->IsOn()) results.push_back(toggle);
    }
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* toggle = ref.TryGet(); toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = _allowSwitchOff;
    // With switching off disallowed, Set would turn the last toggle straight back on, so the rule
    // is lifted for the loop and put back after it.
    _allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& ref : toggles) {
        if (Toggle* toggle = ref.TryGet())
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::OnStart() {
    // The empty test guards front(), which is undefined on an empty vector.
    if (_allowSwitchOff || AnyTogglesOn() || _toggles.empty()) return;
    if (Toggle* first = _toggles.front().TryGet()) first->SetIsOn(true);
}

} // namespace engine
