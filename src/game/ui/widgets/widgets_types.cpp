#include <engine/content/content_registry.h>
#include <game/ui/widgets/auto_select_this_button.h>
#include <game/ui/widgets/input_icon_switcher.h>
#include <game/ui/widgets/line_graphic.h>
#include <game/ui/widgets/play_animation_on_highlight.h>
#include <game/ui/widgets/scale_on_highlight.h>
#include <game/ui/widgets/screen_click_effect_spawner.h>
#include <game/ui/widgets/scroll_to_on_select.h>
#include <game/ui/widgets/select_on_pointer_enter.h>
#include <game/ui/widgets/toggle_collection_tab_switch.h>
#include <game/ui/widgets/ui_sounds.h>
#include <game/ui/widgets/ui_zoom_scroll.h>
#include <game/ui/widgets/widgets_types.h>

namespace game::ui {

void RegisterWidgetsTypes(engine::ContentRegistry& registry) {
    // Keys and pads: a screen's default control, lists that follow the selection, tabs stepped
    // by the shoulders; and zooming a view with the wheel or a stick.
    registry.AddComponent<AutoSelectThisButton>("AutoSelectThisButton");
    registry.AddComponent<ScrollToOnSelect>("ScrollToOnSelect");
    registry.AddComponent<ToggleCollectionTabSwitch>("ToggleCollectionTabSwitch");
    registry.AddComponent<UIZoomScroll>("UIZoomScroll");
    // The mouse moves the selection: one highlighted row, whatever points.
    registry.AddComponent<SelectOnPointerEnter>("SelectOnPointerEnter");

    // What a control does when highlighted.
    registry.AddComponent<ScaleOnHighlight>("ScaleOnHighlight");
    registry.AddRecord<HighlightAnimation::Scale>("HighlightAnimation.Scale");
    registry.AddRecord<HighlightAnimation::Rotation>("HighlightAnimation.Rotation");
    registry.AddRecord<HighlightAnimation>("HighlightAnimation");
    registry.AddComponent<PlayAnimationOnHighlight>("PlayAnimationOnHighlight");
    registry.AddComponent<PlayAnimationOnEnable>("PlayAnimationOnEnable");

    // Its sounds, and the marks of presses on empty screen.
    registry.AddComponent<SoundOnHighlight>("SoundOnHighlight");
    registry.AddComponent<SoundOnUIInteraction>("SoundOnUIInteraction");
    registry.AddComponent<SoundOnValueChanged>("SoundOnValueChanged");
    registry.AddComponent<SoundOnValueChangedDropdown>("SoundOnValueChangedDropdown");
    registry.AddComponent<SoundOnValueChangedSlider>("SoundOnValueChangedSlider");
    registry.AddComponent<ScreenClickEffectSpawner>("ScreenClickEffectSpawner");

    // Lines drawn inside a canvas (the skill tree's connections derive from it).
    registry.AddComponent<LineGraphic>("LineGraphic");

    // The stations' prompt icons.
    if (!registry.FindEnum(typeid(flow::InputListener::ControlScheme)))
        registry.AddEnum<flow::InputListener::ControlScheme>(
            "ControlScheme",
            {{"KeyboardAndMouse", flow::InputListener::ControlScheme::KeyboardAndMouse},
             {"PlaystationController", flow::InputListener::ControlScheme::PlaystationController},
             {"XboxController", flow::InputListener::ControlScheme::XboxController},
             {"MouseOnly", flow::InputListener::ControlScheme::MouseOnly},
             {"KeyboardOnly", flow::InputListener::ControlScheme::KeyboardOnly},
             {"Touchscreen", flow::InputListener::ControlScheme::Touchscreen}});
    registry.AddRecord<InputIconSwitcher::SchemeIcons>("InputIconSwitcher.SchemeIcons");
    registry.AddComponent<InputIconSwitcher>("InputIconSwitcher");
}

} // namespace game::ui
