// The parts of layout (layout_rebuilder.h says how they run):
//   ILayoutElement     tells its sizes along each axis: minimum, preferred and
//                      flexible (a share of the space left over); -1 is "no
//                      opinion". Texts and images tell theirs; LayoutElement
//                      overrides them with authored values.
//   ILayoutController  sets rectangles: layout groups set their children's,
//                      size fitters their own (ILayoutSelfController).
// Sizes of one object combine over its enabled elements: the highest
// layoutPriority with an opinion wins, equals take the largest value.
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <engine/ui/rect_transform.h>

namespace engine {

class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.f; }
    virtual float PreferredWidth() const { return -1.f; }
    virtual float FlexibleWidth() const { return -1.f; }
    virtual float MinHeight() const { return -1.f; }
    virtual float PreferredHeight() const { return -1.f; }
    virtual float FlexibleHeight() const { return -1.f; }
    virtual std::int32_t LayoutPriority() const { return 0; }
    /// True: the parent's layout group leaves this object alone.
    virtual bool IgnoreLayout() const { return false; }

protected:
    ~ILayoutElement() = default;
};

class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

/// A controller of its own rectangle; runs before the groups of its object.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// Authored sizes for layout, above every other element of the object (priority 1).
class LayoutElement final : public Component, public ILayoutElement {
public:
    static void Describe(Schema<LayoutElement>& schema);

    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    std::int32_t LayoutPriority() const override { return _layoutPriority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetIgnoreLayout(bool ignore);

private:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }
    void Set(float& field, float value);
    void Dirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.f;
    float _minHeight = -1.f;
    float _preferredWidth = -1.f;
    float _preferredHeight = -1.f;
    float _flexibleWidth = -1.f;
    float _flexibleHeight = -1.f;
    std::int32_t _layoutPriority = 1;
};

namespace LayoutUtility {
/// The combined sizes of an object along an axis (0 without elements); preferred is at least min.
float GetMinSize(const RectTransform& rect, RectAxis axis);
float GetPreferredSize(const RectTransform& rect, RectAxis axis);
float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
/// Whether an enabled element of the object asks to be left out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace engine
