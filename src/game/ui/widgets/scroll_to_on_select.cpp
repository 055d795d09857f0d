#include <algorithm>

#include <engine/content/schema.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/rect_transform.h>
#include <game/ui/widgets/scroll_to_on_select.h>

namespace game::ui {

void ScrollToOnSelect::Describe(engine::Schema<ScrollToOnSelect>& /*schema*/) {}

void ScrollToOnSelect::OnCreate() {
    _target = Object().GetComponent<engine::RectTransform>();
}

void ScrollToOnSelect::OnStart() {
    FindScrollView();
}

void ScrollToOnSelect::FindScrollView() {
    // The list's own scroll view: the nearest above, whatever is active at the moment.
    const engine::SceneObject* parent = Object().Parent();
    _scrollRect =
        parent ? parent->GetComponentInParent<engine::ScrollRect>(engine::Include::Inactive) : nullptr;
}

void ScrollToOnSelect::OnSelect(engine::BaseEventData& /*data*/) {
    // A selection in the very frame the entry came may arrive before its start.
    if (!_scrollRect) FindScrollView();
    if (_scrollRect) EnsureScrollVisible();
}

engine::Vector3 ScrollToOnSelect::LocalPositionWithinAncestor(const engine::Transform& ancestor,
                                                              const engine::Transform& node) {
    engine::Vector3 sum(0.f);
    for (const engine::SceneObject* at = &node.Object(); at && &at->Transform() != &ancestor;
         at = at->Parent())
        sum += at->Transform().LocalPosition();
    return sum;
}

void ScrollToOnSelect::EnsureScrollVisible() {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    const engine::RectTransform* target = _target.TryGet();
    if (!content || !viewport || !target) return;
    engine::Canvas::ForceUpdateCanvases();

    const float y = LocalPositionWithinAncestor(content->Transform(), target->Transform()).y;
    const float half = target->GetRect().height * 0.5f;
    const float viewHeight = viewport->GetRect().height;
    const engine::Vector2 position = content->AnchoredPosition();
    // The top edge into view; then the bottom edge, which wins for an entry taller than the view.
    float newY = std::min(position.y, -y - half);
    if (viewHeight + newY < half - y) newY = half - y - viewHeight;
    content->SetAnchoredPosition({position.x, newY});
}

} // namespace game::ui
