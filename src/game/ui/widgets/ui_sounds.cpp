/*
 * Plays the interface's sounds for highlights, clicks and value changes. The components decide
 * whether an event deserves a sound, and UiSound::Play picks the pitch and passes a one-shot to
 * the sound manager. SoundOnUIInteraction has the most to decide: two timestamps and a hover flag,
 * shared by its click, hover and select handlers, keep one gesture from sounding twice. Listeners
 * on controls are added in OnCreate and removed in OnDestroy, so they stay attached while a
 * component is disabled.
 */
#include <engine/content/schema.h>
#include <engine/core/static_state.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <foundation/random/seeded_random.h>
#include <game/ui/widgets/ui_sounds.h>

namespace game::ui {

namespace {

/// The interface's pitches draw from a stream of their own: hovering a menu never moves the
/// game's generator, so a seed replays the same rooms however the player moves about the menus.
engine::Static<foundation::SeededRandom> s_pitches;

} // namespace

void UiSound::Play(const engine::AudioClip& clip, const engine::Ref<engine::MixerGroup>& group,
                   float minPitch, float maxPitch) {
    // An unset clip means silence, so callers pass theirs on unchecked.
    if (!clip) return;
    engine::OneShot options;
    options.group = group;
    // Equal bounds are used as they stand and draw nothing from the stream; a range such as 0.9 to
    // 1.1 draws a new pitch for every play.
    options.pitch = minPitch == maxPitch ? minPitch : s_pitches->NextFloat(minPitch, maxPitch);
    engine::SoundManager::PlayEffect(clip, options);
}

// Highlight ticks.

void SoundOnHighlight::Describe(engine::Schema<SoundOnHighlight>& schema) {
    schema.Field("_hoverSound", &SoundOnHighlight::_hoverSound);
    schema.Field("_audioGroup", &SoundOnHighlight::_audioGroup);
    schema.Field("_soundOnPointerHover", &SoundOnHighlight::_soundOnPointerHover);
}

// Hovering takes the same path as selection when the option is on. No time or hover state is kept
// in this component, so every event that gets here plays.
void SoundOnHighlight::OnPointerEnter(engine::PointerEventData& data) {
    if (_soundOnPointerHover) OnSelect(data);
}

void SoundOnHighlight::OnSelect(engine::BaseEventData& /*data*/) {
    UiSound::Play(_hoverSound, _audioGroup);
}

// Clicks and ticks of a control.

void SoundOnUIInteraction::Describe(engine::Schema<SoundOnUIInteraction>& schema) {
    // None of the three controls is marked required, unlike those of the value-change components
    // below; the code tests whichever it needs before use.
    schema.Field("_button", &SoundOnUIInteraction::_button);
    schema.Field("_toggle", &SoundOnUIInteraction::_toggle);
    schema.Field("_selectable", &SoundOnUIInteraction::_selectable);
    schema.Field("_playSoundOnClick", &SoundOnUIInteraction::_playSoundOnClick);
    schema.Field("_audioClip", &SoundOnUIInteraction::_audioClip);
    schema.Field("_audioGroup", &SoundOnUIInteraction::_audioGroup);
    schema.Field("_minPitch", &SoundOnUIInteraction::_minPitch).AtLeast(0.f);
    schema.Field("_maxPitch", &SoundOnUIInteraction::_maxPitch).AtLeast(0.f);
    schema.Field("_clickSoundCooldown", &SoundOnUIInteraction::_clickSoundCooldown);
    schema.Field("_includeInactive", &SoundOnUIInteraction::_includeInactive);
    schema.Field("_playSoundOnHighlight", &SoundOnUIInteraction::_playSoundOnHighlight);
    schema.Field("_highlightAudioClip", &SoundOnUIInteraction::_highlightAudioClip);
    schema.Field("_highlightAudioGroup", &SoundOnUIInteraction::_highlightAudioGroup);
    schema.Field("_highlightMinPitch", &SoundOnUIInteraction::_highlightMinPitch).AtLeast(0.f);
    schema.Field("_highlightMaxPitch", &SoundOnUIInteraction::_highlightMaxPitch).AtLeast(0.f);
    schema.Field("_highlightSoundCooldown", &SoundOnUIInteraction::_highlightSoundCooldown);
}

// Subscribing here rather than on enable lets clicks arrive while the component is disabled, which
// _includeInactive depends on. A control given only as _selectable gets no click listener; it
// serves the interactable check. With both a button and a toggle set, both are listened to.
void SoundOnUIInteraction::OnCreate() {
    if (engine::Button* button = _button.TryGet())
        button->OnClick.Add(this, &SoundOnUIInteraction::OnButtonClicked);
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Add(this, &SoundOnUIInteraction::OnToggleChanged);
}

void SoundOnUIInteraction::OnDestroy() {
    // The control may be gone before this component, so the reference is tested again before the
    // listener is removed.
    if (engine::Button* button = _button.TryGet())
        button->OnClick.Remove(this, &SoundOnUIInteraction::OnButtonClicked);
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Remove(this, &SoundOnUIInteraction::OnToggleChanged);
}

void SoundOnUIInteraction::OnDisable() {
    // A hover cut short by disabling may never see its exit, and a flag left true would silence
    // OnSelect after the next enable.
    _isHighlighted = false;
}

// The first reference that resolves decides, in the order button, toggle, selectable: a button
// that is not interactable settles it even if the toggle is. With none of them the answer is
// false, and the component stays silent.
bool SoundOnUIInteraction::IsInteractable() const {
    if (const engine::Button* button = _button.TryGet()) return button->IsInteractable();
    if (const engine::Toggle* toggle = _toggle.TryGet()) return toggle->IsInteractable();
    if (const engine::Selectable* selectable = _selectable.TryGet()) return selectable->IsInteractable();
    return false;
}

bool SoundOnUIInteraction::CooledDown(double since, float cooldown) const {
    // Reaching the cooldown exactly is enough: with 0.25 and a last time of 10.0, a call at 10.2
    // is refused and one at 10.25 passes.
    return engine::Time::RealTimeAsDouble() - since >= static_cast<double>(cooldown);
}

void SoundOnUIInteraction::PlaySound(const engine::AudioClip& clip,
                                     const engine::Ref<engine::MixerGroup>& group, float minPitch,
                                     float maxPitch) {
    UiSound::Play(clip, group, minPitch, maxPitch);
}

void SoundOnUIInteraction::OnClick() {
    // _includeInactive lifts only the active-and-enabled condition; the control must be
    // interactable either way.
    if (!_playSoundOnClick || !IsInteractable() || !(IsActiveAndEnabled() || _includeInactive)) return;
    if (!CooledDown(_lastClickTime, _clickSoundCooldown)) return;
    // OnSelect reads this time too, to keep quiet about a selection that the click brings with it.
    // A click refused by the cooldown does not renew it, so steady fast clicking still sounds at
    // intervals.
    _lastClickTime = engine::Time::RealTimeAsDouble();
    PlaySound(_audioClip, _audioGroup, _minPitch, _maxPitch);
}

// The value is ignored, so switching on and switching off sound alike and share one cooldown.
void SoundOnUIInteraction::OnClick(bool /*value*/) {
    OnClick();
}

void SoundOnUIInteraction::OnPointerEnter(engine::PointerEventData& /*data*/) {
    // _includeInactive has no say over highlights: a disabled component makes no hover sound.
    if (!_playSoundOnHighlight || !IsInteractable() || !IsActiveAndEnabled()) return;
    if (!CooledDown(_lastHighlightSoundTime, _highlightSoundCooldown)) return;
    PlaySound(_highlightAudioClip, _highlightAudioGroup, _highlightMinPitch, _highlightMaxPitch);
    _lastHighlightSoundTime = engine::Time::RealTimeAsDouble();
    // Marks a hover that passed the checks, not every hover. One refused above leaves the flag as
    // it was, so a selection that follows may still sound.
    _isHighlighted = true;
}

void SoundOnUIInteraction::OnPointerExit(engine::PointerEventData& /*data*/) {
    // Only the flag is cleared; the time stays, so a pointer that leaves and comes straight back
    // is still held by the cooldown.
    _isHighlighted = false;
}

void SoundOnUIInteraction::OnSelect(engine::BaseEventData& /*data*/) {
    // Hovered already, or selected by the click just made: it has sounded.
    if (!_playSoundOnHighlight || !IsInteractable() || _isHighlighted || !IsActiveAndEnabled()) return;
    // The highlight cooldown is measured from the last click here: with 0.2, a selection 0.05
    // seconds after a click is silent. The time of the last highlight is not consulted, so moving
    // back by keys sounds at once.
    if (!CooledDown(_lastClickTime, _highlightSoundCooldown)) return;
    PlaySound(_highlightAudioClip, _highlightAudioGroup, _highlightMinPitch, _highlightMaxPitch);
    // Holds back the hover sound if the pointer enters soon after this selection.
    _lastHighlightSoundTime = engine::Time::RealTimeAsDouble();
}

// Value changes.

template <class T>
void SoundOnValueChangedBase::DescribeSound(engine::Schema<T>& schema) {
    // These go into the derived component's own schema, so the toggle, dropdown and slider
    // versions take the same four sound fields beside their control.
    schema.Field("_audioClip", &SoundOnValueChangedBase::_audioClip);
    schema.Field("_audioGroup", &SoundOnValueChangedBase::_audioGroup);
    schema.Field("_minPitch", &SoundOnValueChangedBase::_minPitch).AtLeast(0.f);
    schema.Field("_maxPitch", &SoundOnValueChangedBase::_maxPitch).AtLeast(0.f);
}

// There is no cooldown and no enabled or interactable check at this point: every call plays if a
// clip is set.
void SoundOnValueChangedBase::PlayChange() const {
    UiSound::Play(_audioClip, _audioGroup, _minPitch, _maxPitch);
}

void SoundOnValueChanged::Describe(engine::Schema<SoundOnValueChanged>& schema) {
    schema.Field("_toggle", &SoundOnValueChanged::_toggle).Required();
    DescribeSound(schema);
}

void SoundOnValueChanged::OnCreate() {
    // The listener lasts from creation to destruction, whatever the enabled state in between; the
    // dropdown and slider versions below do the same.
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Add(this, &SoundOnValueChanged::OnChanged);
}

void SoundOnValueChanged::OnDestroy() {
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Remove(this, &SoundOnValueChanged::OnChanged);
}

void SoundOnValueChangedDropdown::Describe(engine::Schema<SoundOnValueChangedDropdown>& schema) {
    schema.Field("_dropdown", &SoundOnValueChangedDropdown::_dropdown).Required();
    DescribeSound(schema);
}

void SoundOnValueChangedDropdown::OnCreate() {
    if (engine::Dropdown* dropdown = _dropdown.TryGet())
        dropdown->OnValueChanged.Add(this, &SoundOnValueChangedDropdown::OnChanged);
}

void SoundOnValueChangedDropdown::OnDestroy() {
    if (engine::Dropdown* dropdown = _dropdown.TryGet())
        dropdown->OnValueChanged.Remove(this, &SoundOnValueChangedDropdown::OnChanged);
}

void SoundOnValueChangedSlider::Describe(engine::Schema<SoundOnValueChangedSlider>& schema) {
    schema.Field("_slider", &SoundOnValueChangedSlider::_slider).Required();
    DescribeSound(schema);
}

void SoundOnValueChangedSlider::OnCreate() {
    if (engine::Slider* slider = _slider.TryGet())
        slider->OnValueChanged.Add(this, &SoundOnValueChangedSlider::OnChanged);
}

void SoundOnValueChangedSlider::OnDestroy() {
    if (engine::Slider* slider = _slider.TryGet())
        slider->OnValueChanged.Remove(this, &SoundOnValueChangedSlider::OnChanged);
}

void SoundOnValueChangedSlider::OnChanged(float /*value*/) {
    // A continuous slider changes on every frame of a drag: only whole steps sound.
    const engine::Slider* slider = _slider.TryGet();
    // With whole numbers off, the slider makes no sound at all, even for a single jump.
    if (slider && slider->WholeNumbers()) PlayChange();
}

} // namespace game::ui
