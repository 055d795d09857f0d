#include <engine/content/content_registry.h>
#include <engine/ui/canvas.h>
#include <engine/ui/canvas_group.h>
#include <engine/ui/event_system.h>
#include <engine/ui/image.h>
#include <engine/ui/layout_group.h>
#include <engine/ui/rect_mask.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/text.h>
#include <engine/ui/ui_types.h>

namespace engine {

void RegisterUiTypes(ContentRegistry& registry) {
    registry.AddEnum<CanvasRenderMode>("CanvasRenderMode",
                                       {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                        {"WorldSpace", CanvasRenderMode::WorldSpace}});
    registry.AddEnum<CanvasScaleMode>("CanvasScaleMode",
                                      {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                       {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    registry.AddEnum<ImageType>("ImageType",
                                {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    registry.AddEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                {"Vertical", FillMethod::Vertical},
                                                {"Radial360", FillMethod::Radial360}});
    registry.AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                {"UpperCenter", TextAnchor::UpperCenter},
                                                {"UpperRight", TextAnchor::UpperRight},
                                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                                {"MiddleRight", TextAnchor::MiddleRight},
                                                {"LowerLeft", TextAnchor::LowerLeft},
                                                {"LowerCenter", TextAnchor::LowerCenter},
                                                {"LowerRight", TextAnchor::LowerRight}});
    registry.AddEnum<GridConstraint>("GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                        {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                        {"FixedRowCount", GridConstraint::FixedRowCount}});
    registry.AddEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                          {"MinSize", FitMode::MinSize},
                                          {"PreferredSize", FitMode::PreferredSize}});
    registry.AddRecord<RectOffset>("RectOffset");

    registry.AddComponent<RectTransform>("RectTransform");
    registry.AddComponent<Canvas>("Canvas");
    registry.AddComponent<CanvasGroup>("CanvasGroup");
    registry.AddComponent<RectMask>("RectMask");
    registry.AddComponent<Image>("Image");
    registry.AddComponent<Text>("Text");
    registry.AddComponent<MeshGraphic>("MeshGraphic");
    registry.AddComponent<LayoutElement>("LayoutElement");
    registry.AddComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.AddComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.AddComponent<GridLayoutGroup>("GridLayoutGroup");
    registry.AddComponent<ContentSizeFitter>("ContentSizeFitter");
    registry.AddComponent<EventSystem>("EventSystem");
}

} // namespace engine
