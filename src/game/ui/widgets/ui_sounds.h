// The interface's sounds. Each plays a clip once on the effects track through
// its mixer group at a pitch drawn between its minimum and maximum (1 where
// there is no range); a clip left unset plays nothing. The pitches come from a
// generator of the interface's own, not the game's.
//
// SoundOnHighlight: a tick when the control is selected, or hovered when
// `_soundOnPointerHover` is set.
//
// SoundOnUIInteraction: a click when the button is pressed or the toggle
// changes, and a tick when it is hovered or selected, each no more often than
// its cooldown (real seconds). A control under the pointer does not tick again
// when it becomes selected, and the selection a click makes stays silent.
//
// SoundOnValueChanged (toggle), SoundOnValueChangedDropdown and
// SoundOnValueChangedSlider: a sound on every change of the value; the slider
// sounds only when it is set to whole numbers, so a continuous one is silent.
//
//   components:
//     Button: {}
//     SoundOnUIInteraction: { _button: ., _audioClip: sounds/ui_confirm, _audioGroup: audio/interface,
//                             _playSoundOnHighlight: true, _highlightAudioClip: sounds/ui_highlight }
#pragma once

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {
class Button;
class Dropdown;
class Selectable;
class Slider;
class Toggle;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

namespace UiSound {

/// Plays the clip once at a pitch picked uniformly in [minPitch, maxPitch]; nothing without a clip.
void Play(const engine::AudioClip& clip, const engine::Ref<engine::MixerGroup>& group, float minPitch = 1.f,
          float maxPitch = 1.f);

} // namespace UiSound

class SoundOnHighlight final : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::ISelectHandler {
public:
    static void Describe(engine::Schema<SoundOnHighlight>& schema);

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;

private:
    engine::AudioClip _hoverSound;
    engine::Ref<engine::MixerGroup> _audioGroup;
    bool _soundOnPointerHover = true;
};

class SoundOnUIInteraction final : public engine::Component,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler,
                                   public engine::ISelectHandler {
public:
    static void Describe(engine::Schema<SoundOnUIInteraction>& schema);

    /// The button's flag when there is a button, else the toggle's, else the selectable's; false
    /// without any.
    bool IsInteractable() const;
    void OnClick();
    void OnClick(bool value);
    static void PlaySound(const engine::AudioClip& clip, const engine::Ref<engine::MixerGroup>& group,
                          float minPitch, float maxPitch);

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool value) { OnClick(value); }
    void OnButtonClicked() { OnClick(); }
    bool CooledDown(double since, float cooldown) const;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Selectable> _selectable;

    bool _playSoundOnClick = true;
    engine::AudioClip _audioClip;
    engine::Ref<engine::MixerGroup> _audioGroup;
    float _minPitch = 1.f;
    float _maxPitch = 1.f;
    float _clickSoundCooldown = 0.1f;
    bool _includeInactive = false;

    bool _playSoundOnHighlight = false;
    engine::AudioClip _highlightAudioClip;
    engine::Ref<engine::MixerGroup> _highlightAudioGroup;
    float _highlightMinPitch = 1.f;
    float _highlightMaxPitch = 1.f;
    float _highlightSoundCooldown = 0.1f;

    bool _isHighlighted = false;
    double _lastClickTime = 0.0;
    double _lastHighlightSoundTime = 0.0;
};

/// What the value sounds share: the clip and its pitch range.
class SoundOnValueChangedBase : public engine::Component {
protected:
    template <class T>
    static void DescribeSound(engine::Schema<T>& schema);
    void PlayChange() const;

    engine::AudioClip _audioClip;
    engine::Ref<engine::MixerGroup> _audioGroup;
    float _minPitch = 1.f;
    float _maxPitch = 1.f;
};

class SoundOnValueChanged final : public SoundOnValueChangedBase {
public:
    static void Describe(engine::Schema<SoundOnValueChanged>& schema);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnChanged(bool /*value*/) { PlayChange(); }

    engine::Ref<engine::Toggle> _toggle;
};

class SoundOnValueChangedDropdown final : public SoundOnValueChangedBase {
public:
    static void Describe(engine::Schema<SoundOnValueChangedDropdown>& schema);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnChanged(std::int32_t /*value*/) { PlayChange(); }

    engine::Ref<engine::Dropdown> _dropdown;
};

class SoundOnValueChangedSlider final : public SoundOnValueChangedBase {
public:
    static void Describe(engine::Schema<SoundOnValueChangedSlider>& schema);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnChanged(float value);

    engine::Ref<engine::Slider> _slider;
};

} // namespace game::ui
