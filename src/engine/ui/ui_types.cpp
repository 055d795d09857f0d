/*
 * Tells a content registry which names stand for the interface's enums, records and components.
 * One function makes all the calls, enums first, then records, then components, and keeps no state
 * of its own. Each call ties a C++ type, given as the template argument, to a name given as a
 * string. The two are written separately, so the compiler catches a wrong type but not a misspelt
 * name.
 */
#include <engine/content/content_registry.h>
#include <engine/ui/canvas.h>
#include <engine/ui/canvas_group.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <engine/ui/controls/event_trigger.h>
#include <engine/ui/controls/repositionable_touch_joystick.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/controls/toggle_group.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/events/ui_input_module.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/graphics/ui_particles.h>
#include <engine/ui/layout/layout_group.h>
#include <engine/ui/rect_mask.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/ui_types.h>

namespace engine {

void RegisterUiTypes(ContentRegistry& registry) {
    // In this and the following enum calls, each pair gives the authored name and the enumerator
    // it stands for. The registry is told only of the pairs listed, so a new enumerator needs its
    // own entry here. Because the pairs name enumerators and not numbers, reordering an enum in
    // its header does not change what a name means.
    registry.AddEnum<CanvasRenderMode>("CanvasRenderMode",
                                       {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                        {"WorldSpace", CanvasRenderMode::WorldSpace}});
    registry.AddEnum<CanvasScaleMode>("CanvasScaleMode",
                                      {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                       {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    // The names belong to each enum separately, so the same word can serve in several:
    // "Horizontal" appears under both FillMethod and NavigationMode, and "None" under both
    // NavigationMode and SelectableTransition.
    registry.AddEnum<ImageType>(
        "ImageType",
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    registry.AddEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                {"Vertical", FillMethod::Vertical},
                                                {"Radial360", FillMethod::Radial360}});
    // Nine anchors, three rows by three columns, listed row by row from the top: the row comes
    // first in the name, then the column, as in "LowerRight".
    registry.AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                {"UpperCenter", TextAnchor::UpperCenter},
                                                {"UpperRight", TextAnchor::UpperRight},
                                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                                {"MiddleRight", TextAnchor::MiddleRight},
                                                {"LowerLeft", TextAnchor::LowerLeft},
                                                {"LowerCenter", TextAnchor::LowerCenter},
                                                {"LowerRight", TextAnchor::LowerRight}});
    registry.AddEnum<GridConstraint>("GridConstraint",
                                     {{"Flexible", GridConstraint::Flexible},
                                      {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                      {"FixedRowCount", GridConstraint::FixedRowCount}});
    registry.AddEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                          {"MinSize", FitMode::MinSize},
                                          {"PreferredSize", FitMode::PreferredSize}});
    registry.AddEnum<NavigationMode>("NavigationMode", {{"None", NavigationMode::None},
                                                        {"Horizontal", NavigationMode::Horizontal},
                                                        {"Vertical", NavigationMode::Vertical},
                                                        {"Automatic", NavigationMode::Automatic},
                                                        {"Explicit", NavigationMode::Explicit}});
    registry.AddEnum<SelectableTransition>(
        "SelectableTransition",
        {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
    registry.AddEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                          {"RightToLeft", SliderDirection::RightToLeft},
                                                          {"BottomToTop", SliderDirection::BottomToTop},
                                                          {"TopToBottom", SliderDirection::TopToBottom}});
    registry.AddEnum<ScrollMovement>("ScrollMovement", {{"Unrestricted", ScrollMovement::Unrestricted},
                                                        {"Elastic", ScrollMovement::Elastic},
                                                        {"Clamped", ScrollMovement::Clamped}});
    // The longest list, and the easiest to leave incomplete. The drag events are not together:
    // "Drag" and "Drop" stand apart from "InitializePotentialDrag", "BeginDrag" and "EndDrag", so
    // look through the whole list before adding one.
    registry.AddEnum<EventTriggerType>(
        "EventTriggerType", {{"PointerEnter", EventTriggerType::PointerEnter},
                             {"PointerExit", EventTriggerType::PointerExit},
                             {"PointerDown", EventTriggerType::PointerDown},
                             {"PointerUp", EventTriggerType::PointerUp},
                             {"PointerClick", EventTriggerType::PointerClick},
                             {"Drag", EventTriggerType::Drag},
                             {"Drop", EventTriggerType::Drop},
                             {"Scroll", EventTriggerType::Scroll},
                             {"UpdateSelected", EventTriggerType::UpdateSelected},
                             {"Select", EventTriggerType::Select},
                             {"Deselect", EventTriggerType::Deselect},
                             {"Move", EventTriggerType::Move},
                             {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                             {"BeginDrag", EventTriggerType::BeginDrag},
                             {"EndDrag", EventTriggerType::EndDrag},
                             {"Submit", EventTriggerType::Submit},
                             {"Cancel", EventTriggerType::Cancel}});
    // Records are given by type and name alone; their fields are not listed here.
    // EventTriggerEntry is a record, while the EventTrigger component is registered further down
    // under its own name.
    registry.AddRecord<RectOffset>("RectOffset");
    registry.AddRecord<ColorBlock>("ColorBlock");
    registry.AddRecord<Navigation>("Navigation");
    registry.AddRecord<EventTriggerEntry>("EventTriggerEntry");

    // The name given here is the one authored data uses for the component. The reader of
    // foundation::ComponentRef looks up its "component" text among the registry's component types,
    // so "Button" there leads to the type registered as "Button" here. Renaming a string breaks
    // content that uses the old name, even though the code still compiles.
    registry.AddComponent<RectTransform>("RectTransform");
    registry.AddComponent<Canvas>("Canvas");
    registry.AddComponent<CanvasGroup>("CanvasGroup");
    registry.AddComponent<RectMask>("RectMask");
    registry.AddComponent<Image>("Image");
    registry.AddComponent<Text>("Text");
    // Several types from here on, such as MeshGraphic and the single layout groups, have no
    // include of their own name above. Their declarations come through the other headers, so an
    // include that looks spare may still be needed.
    registry.AddComponent<MeshGraphic>("MeshGraphic");
    registry.AddComponent<LayoutElement>("LayoutElement");
    registry.AddComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.AddComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.AddComponent<GridLayoutGroup>("GridLayoutGroup");
    registry.AddComponent<ContentSizeFitter>("ContentSizeFitter");
    registry.AddComponent<EventSystem>("EventSystem");
    registry.AddComponent<UiInputModule>("UiInputModule");
    registry.AddComponent<Button>("Button");
    registry.AddComponent<Toggle>("Toggle");
    registry.AddComponent<ToggleGroup>("ToggleGroup");
    registry.AddComponent<Slider>("Slider");
    registry.AddComponent<Dropdown>("Dropdown");
    registry.AddComponent<ScrollRect>("ScrollRect");
    registry.AddComponent<EventTrigger>("EventTrigger");
    registry.AddComponent<UiParticles>("UiParticles");
    // Both sticks are registered, each under its own name, so content can use either one. Only the
    // repositionable one has its header named in the includes; TouchJoystick is declared through
    // one of them.
    registry.AddComponent<TouchJoystick>("TouchJoystick");
    registry.AddComponent<RepositionableTouchJoystick>("RepositionableTouchJoystick");
}

} // namespace engine
