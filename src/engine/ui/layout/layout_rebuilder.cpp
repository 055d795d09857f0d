/*
 * Turns a change to one rectangle into a queued layout root, lays out a subtree on demand, and
 * answers what size an object asks for. Marking only climbs the parents and hands the root to the
 * current UiSystem. The work itself runs in ForceRebuildLayoutImmediate through two recursive
 * walks: Calculate visits children before their parent, Control visits a parent before its
 * children. The flag s_performing, shared by both entry points, turns marks into no-ops while a
 * layout runs. The LayoutUtility queries look only at the components of one object.
 */
#include <algorithm>

#include <engine/scene/scene_object.h>
#include <engine/ui/layout/layout_element.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <engine/ui/ui_system.h>

namespace engine {
namespace {

template <class I>
bool HasEnabled(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled() && SceneObject::Cast<I>(component)) return true;
    }
    return false;
}

// The walk ends at an object with neither an enabled element nor an enabled group, so elements
// below a plain object are not reached from above it.
template <class F>
void Calculate(RectTransform& rect, F&& action) {
    SceneObject& object = rect.Object();
    if (!object.ActiveInHierarchy()) return;
    if (!HasEnabled<ILayoutElement>(object) && !HasEnabled<ILayoutGroup>(object)) return;
    // Children first: a parent's sizes add up theirs.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i).GetComponent<RectTransform>()) Calculate(*child, action);
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // A component that is only a group lets the walk through above but gets no call here.
        if (auto* element = SceneObject::Cast<ILayoutElement>(component);
            element && component.IsActiveAndEnabled())
            action(*element);
    }
}

// Stops at the first object without an enabled controller: a group nested under a plain object is
// not laid out from here and needs a root of its own.
template <class F>
void Control(RectTransform& rect, F&& action) {
    SceneObject& object = rect.Object();
    if (!object.ActiveInHierarchy() || !HasEnabled<ILayoutController>(object)) return;
    // Pass 0 calls the self controllers and pass 1 the others, whatever the component order, so a
    // group divides a rectangle that its own object's fitter has already sized.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            auto* controller = SceneObject::Cast<ILayoutController>(component);
            if (!controller || !component.IsActiveAndEnabled()) continue;
            const bool self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            if (self == (pass == 0)) action(*controller);
        }
    }
    // Children come last because the calls above may have set their rectangles, which their own
    // controllers then divide.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i).GetComponent<RectTransform>()) Control(*child, action);
    }
}

/// True while a layout runs: the rectangles it sets do not queue it again.
bool s_performing = false;

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // A mark made during a layout is dropped, not kept for later.
    if (s_performing) return;
    RectTransform* root = &rect;
    // With groups on A and B in A > B > C, marking C yields A. A parent without an enabled group
    // ends the climb, even if a group stands higher up.
    while (RectTransform* parent = root->ParentRect()) {
        if (!HasEnabled<ILayoutGroup>(parent->Object())) break;
        root = parent;
    }
    // No group above and no controller here means there is nothing to lay out, so plain rectangles
    // never reach the queue.
    if (root == &rect && !HasEnabled<ILayoutController>(rect.Object())) return;
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->QueueLayout(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // A nested call sees the flag already set and leaves it set; only the outermost call clears
    // it, through the destructor, so an exception clears it too.
    const bool outer = !s_performing;
    s_performing = true;
    struct Restore {
        bool outer;
        ~Restore() {
            if (outer) s_performing = false;
        }
    } restore{outer};
    // This pass must come first: layout groups gather their list of children in it, and the later
    // passes work from that list.
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

// LayoutElement and LayoutUtility.

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("ignoreLayout", &LayoutElement::_ignoreLayout);
    schema.Field("minWidth", &LayoutElement::_minWidth);
    schema.Field("minHeight", &LayoutElement::_minHeight);
    schema.Field("preferredWidth", &LayoutElement::_preferredWidth);
    schema.Field("preferredHeight", &LayoutElement::_preferredHeight);
    schema.Field("flexibleWidth", &LayoutElement::_flexibleWidth);
    schema.Field("flexibleHeight", &LayoutElement::_flexibleHeight);
    schema.Field("layoutPriority", &LayoutElement::_layoutPriority);
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    Dirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == _ignoreLayout) return;
    _ignoreLayout = ignore;
    Dirty();
}

void LayoutElement::Dirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

namespace {
// The highest priority with a usable value wins, and equal priorities give the larger value. For
// example 50 at priority 0 and 30 at priority 1 give 30; another 40 at priority 1 makes it 40.
// With no usable value the result is 0.
float Property(const RectTransform& rect, float (ILayoutElement::*get)() const) {
    float best = 0.f;
    std::int32_t bestPriority = INT32_MIN;
    const SceneObject& object = rect.Object();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* element = SceneObject::Cast<const ILayoutElement>(component);
        if (!element || !component.IsActiveAndEnabled()) continue;
        const float value = (element->*get)();
        // Written as a negation so that NaN is skipped along with negative values. Such an element
        // abstains, and one of lower priority can still decide.
        if (!(value >= 0.f)) continue;
        const std::int32_t priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Property(rect,
                    axis == RectAxis::Horizontal ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const float preferred = Property(rect, axis == RectAxis::Horizontal ? &ILayoutElement::PreferredWidth
                                                                        : &ILayoutElement::PreferredHeight);
    // The preferred size is never below the minimum: minimum 80 and preferred 50 give 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Property(rect, axis == RectAxis::Horizontal ? &ILayoutElement::FlexibleWidth
                                                       : &ILayoutElement::FlexibleHeight);
}

// One enabled element that asks for it is enough; priority plays no part here.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const SceneObject& object = rect.Object();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* element = SceneObject::Cast<const ILayoutElement>(component);
        if (element && component.IsActiveAndEnabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace engine
