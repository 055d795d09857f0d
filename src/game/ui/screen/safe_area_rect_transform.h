// SafeAreaRectTransform: keeps an interface inside the screen's safe area,
// clear of notches, rounded corners and system bars. It fits its target
// rectangle's anchors to the safe area (offsets zero) and fits again whenever
// the safe area, the screen's size or its orientation changes; a frame with
// nothing changed costs three comparisons and writes nothing.
//
// On a canvas (the usual place) it leaves the canvas itself full screen and
// moves the canvas's children, in their order, into a child named "Safe Area"
// that it makes once and finds again afterwards, and fits that. With
// _targetRectTransform set to another rectangle nothing is moved and that one
// is fitted.
//
//   components:
//     Canvas: { ... }
//     SafeAreaRectTransform: {}
#pragma once

#include <string_view>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/platform/platform_description.h>
#include <engine/scene/component.h>
#include <engine/ui/rect_transform.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class SafeAreaRectTransform final : public engine::Component {
public:
    static constexpr std::string_view CONTAINER_NAME = "Safe Area";

    static void Describe(engine::Schema<SafeAreaRectTransform>& schema);

    /// The rectangle that is fitted: the container on a canvas, else the authored target or the own.
    engine::RectTransform* TargetRectTransform();
    bool ShouldWrapRootCanvasChildren() const;
    /// Fits the target to the screen as it is now; unless forced, only when something changed.
    void ApplyForCurrentScreen(bool force);

    /// The root's child of that name (made, first of its children, when missing) with every other
    /// child of the root moved into it in order; nullptr without a root.
    static engine::RectTransform* CreateRuntimeSafeAreaContainer(engine::RectTransform* root,
                                                                 std::string_view containerName);
    /// The anchors that frame the safe area on a screen of that size; the whole screen when either
    /// is empty, and never outside it.
    static void CalculateAnchors(engine::Rect safeArea, engine::Vector2Int screenSize,
                                 engine::Vector2& anchorMin, engine::Vector2& anchorMax);
    /// Anchors to the safe area, offsets zero; true when anything was written.
    static bool ApplySafeArea(engine::RectTransform* target, engine::Rect safeArea,
                              engine::Vector2Int screenSize);
    static bool SetAnchorMinIfChanged(engine::RectTransform& target, engine::Vector2 value);
    static bool SetAnchorMaxIfChanged(engine::RectTransform& target, engine::Vector2 value);
    static bool SetOffsetMinIfChanged(engine::RectTransform& target, engine::Vector2 value);
    static bool SetOffsetMaxIfChanged(engine::RectTransform& target, engine::Vector2 value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::RectTransform> _targetRectTransform;
    bool _wrapRootCanvasChildren = true;

    engine::Ref<engine::RectTransform> _selfRectTransform;
    engine::Ref<engine::RectTransform> _runtimeSafeAreaContainer;
    engine::Rect _lastSafeArea{};
    engine::Vector2Int _lastScreenSize{0, 0};
    engine::ScreenOrientation _lastOrientation = engine::ScreenOrientation::LandscapeLeft;
    bool _hasApplied = false;
    bool _isApplying = false;
    bool _forceNext = false; ///< Enabled since the last fit: the next one is forced.
};

} // namespace game::ui
