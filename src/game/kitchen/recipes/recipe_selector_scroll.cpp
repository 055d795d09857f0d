// The recipe book's scrolling: offsets in pixels of the grid content from its top.
#include <algorithm>
#include <cmath>

#include <engine/input/input_action.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/layout/layout_group.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <engine/ui/rect_transform.h>
#include <game/kitchen/recipes/recipe_category_toggle.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/model/items/recipe.h>

namespace game::kitchen {

// Null without a scroll view. The two heights below then read 0, which makes ClampScrollOffsetY
// return 0 for any offset.
engine::RectTransform* RecipeSelector::Content() const {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    return scroll ? scroll->Content() : nullptr;
}

float RecipeSelector::ContentHeight() const {
    const engine::RectTransform* content = Content();
    return content ? content->Size().y : 0.f;
}

float RecipeSelector::ViewportHeight() const {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->Size().y : 0.f;
}

// With content 1200 high and a viewport of 500 the limit is 700, so 900 becomes 700 and -20
// becomes 0. Content shorter than the viewport gives a limit of 0. The heights are read as they
// are now, so the layout must be up to date first.
float RecipeSelector::ClampScrollOffsetY(float y) const {
    if (y < 0.f) return 0.f;
    return std::min(y, std::max(ContentHeight() - ViewportHeight(), 0.f));
}

// Clamped on reading, so content dragged past either end is never saved as an offset out of range.
float RecipeSelector::GetCurrentScrollOffsetY() const {
    const engine::RectTransform* content = Content();
    return content ? ClampScrollOffsetY(content->AnchoredPosition().y) : 0.f;
}

// Row 0 gives 0 rather than the top padding, so scrolling to it shows the padding too. With cells
// of 100, spacing 10 and padding 20, row 1 starts at 130 and row 2 at 240.
float RecipeSelector::GetRowTopPixels(std::int32_t row) const {
    const engine::GridLayoutGroup* grid = _layoutGroup.TryGet();
    if (row == 0 || !grid) return 0.f;
    return (grid->CellSize().y + grid->GridSpacing().y) * static_cast<float>(row) + grid->Padding().top;
}

// Puts the row's middle at the viewport's middle. With the row at 240, a cell of 100 and a
// viewport of 300 the offset is 240 + 50 - 150 = 140; row 0 would give -100 and is clamped to 0.
float RecipeSelector::GetCenteredScrollOffsetYForRow(std::int32_t row) const {
    const engine::GridLayoutGroup* grid = _layoutGroup.TryGet();
    const float cell = grid ? grid->CellSize().y : 0.f;
    return ClampScrollOffsetY(GetRowTopPixels(row) + cell * 0.5f - ViewportHeight() * 0.5f);
}

void RecipeSelector::SetScrollOffsetY(float y) {
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    engine::RectTransform* content = Content();
    if (!scroll || !content) return;
    // The flag keeps OnScrollValueChanged from choosing a tab while the content is moved here,
    // because the callers set the tab themselves. It does not stop that handler from saving the
    // offset.
    _suppressScrollCallback = true;
    // Leftover scroll momentum would otherwise carry the content away from the offset set next.
    scroll->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, ClampScrollOffsetY(y)});
    _suppressScrollCallback = false;
}

// A group is two rows, so groups start at rows 0, 2, 4 and 6. If those lie at 0, 240, 460 and 680,
// an offset of 300 is 60 from group 1 and 160 from group 2, and gives group 1.
std::int32_t RecipeSelector::GetNearestGroupForScrolledPixels(float pixels) const {
    const float p = ClampScrollOffsetY(pixels);
    std::int32_t nearest = 0;
    float best = std::abs(GetRowTopPixels(0) - p);
    for (std::int32_t group = 1; group < GroupCount; ++group) {
        const float distance = std::abs(GetRowTopPixels(2 * group) - p);
        if (distance < best) { // equal distance keeps the lower group
            best = distance;
            nearest = group;
        }
    }
    return nearest;
}

// An index outside the tabs turns them all off. The silent setter is used so that following the
// scroll does not count as the player switching tabs.
void RecipeSelector::SetActiveTabWithoutNotify(std::int32_t index) {
    for (std::size_t k = 0; k < _categoryTabs.size(); ++k) {
        if (RecipeCategoryToggle* tab = _categoryTabs[k].TryGet())
            tab->SetIsOnWithoutNotify(static_cast<std::int32_t>(k) == index);
    }
}

// Once set, the flag stays set, so later openings without a pot recipe restore an offset.
void RecipeSelector::SaveCurrentScrollPosition() {
    _savedScrollOffsetY = GetCurrentScrollOffsetY();
    _hasSavedScrollPosition = true;
}

// The tab comes from the requested group, not from the offset reached, because the clamp can stop
// short. If group 3 starts at 680 but the limit is 500, the nearest group start is group 2's at
// 460, which would light the wrong tab.
void RecipeSelector::ScrollToGroup(std::int32_t groupIndex) {
    const std::int32_t group = std::clamp(groupIndex, 0, GroupCount - 1);
    SetScrollOffsetY(ClampScrollOffsetY(GetRowTopPixels(2 * group)));
    SaveCurrentScrollPosition();
    SetActiveTabWithoutNotify(group);
}

void RecipeSelector::OnSelectTab(const engine::InputActionContext& context) {
    ScrollToGroup(context.ReadInt());
}

// The position in the button list gives both row and tab: index 5 is row 5 / 2 = 2 and tab 5 / 4 =
// 1. A null or unlisted recipe goes to the top row and the first tab.
void RecipeSelector::ScrollToRecipe(const model::Recipe* recipe, bool centre) {
    std::int32_t index = -1;
    for (std::size_t i = 0; i < _recipeButtons.size() && index < 0; ++i) {
        const RecipeSelectionButton* button = _recipeButtons[i].TryGet();
        if (button && recipe && button->Recipe() == recipe) index = static_cast<std::int32_t>(i);
    }
    const std::int32_t row = index < 0 ? 0 : index / Columns;
    SetScrollOffsetY(centre ? GetCenteredScrollOffsetYForRow(row) : ClampScrollOffsetY(GetRowTopPixels(row)));
    SaveCurrentScrollPosition();
    SetActiveTabWithoutNotify(index < 0 ? 0 : index / RecipesPerGroup);
}

// Scrolls by the least amount that shows the whole row, and not at all if it is already in view.
// At offset 0 with a viewport of 300, a row from 240 to 340 moves the offset to 40. A button
// outside the list is ignored.
void RecipeSelector::EnsureButtonVisible(RecipeSelectionButton& button) {
    const auto found =
        std::find(_recipeButtons.begin(), _recipeButtons.end(), engine::Ref<RecipeSelectionButton>(&button));
    if (found == _recipeButtons.end()) return;
    const std::int32_t index = static_cast<std::int32_t>(found - _recipeButtons.begin());
    ForceContentLayout();
    const engine::GridLayoutGroup* grid = _layoutGroup.TryGet();
    const float cell = grid ? grid->CellSize().y : 0.f;
    const float top = GetRowTopPixels(index / Columns);
    const float offset = GetCurrentScrollOffsetY();
    if (top < offset) {
        SetScrollOffsetY(top);
    } else if (top + cell > offset + ViewportHeight()) {
        SetScrollOffsetY(top + cell - ViewportHeight());
    }
    SaveCurrentScrollPosition();
    SetActiveTabWithoutNotify(GetNearestGroupForScrolledPixels(GetCurrentScrollOffsetY()));
}

// Saving stops while the book is opening or restoring, whereas the tab follows the scroll unless
// SetScrollOffsetY is the one moving it.
void RecipeSelector::OnScrollValueChanged(engine::Vector2) {
    if (_trackScrollPosition && !_isRestoringScrollPosition) SaveCurrentScrollPosition();
    if (!_suppressScrollCallback)
        SetActiveTabWithoutNotify(GetNearestGroupForScrolledPixels(GetCurrentScrollOffsetY()));
}

void RecipeSelector::RestoreSavedScrollPosition() {
    if (!_hasSavedScrollPosition) return;
    // Keeps the scroll callback from saving over the offset while it is being applied.
    _isRestoringScrollPosition = true;
    SetScrollOffsetY(_savedScrollOffsetY);
    _isRestoringScrollPosition = false;
    SetActiveTabWithoutNotify(GetNearestGroupForScrolledPixels(GetCurrentScrollOffsetY()));
}

// Last step of each opening. It records where the content ended up and resumes tracking before the
// early return, so both happen even when there is no event system or the book is disabled.
void RecipeSelector::FinalizeOpenScrollSetup() {
    SaveCurrentScrollPosition();
    _shouldAutoFocusCurrentRecipeOnOpen = false;
    _trackScrollPosition = true;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !IsActiveAndEnabled()) return;
    // Selection gives directional input a place to start: the highlighted button if there is one,
    // otherwise the control of the first button.
    if (RecipeSelectionButton* highlighted = _currentlyHighlightedButton.TryGet()) {
        events->SetSelectedObject(&highlighted->Object());
    } else if (!_recipeButtons.empty()) {
        if (RecipeSelectionButton* first = _recipeButtons.front().TryGet())
            if (engine::Button* control = first->Button()) events->SetSelectedObject(&control->Object());
    }
}

// Rebuilds at once, so that the content height the clamp reads next is current.
void RecipeSelector::ForceContentLayout() {
    if (engine::RectTransform* content = Content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// The deferred steps wait for the interface's layout; they carry no token and are the book's own,
// so they end with it.
engine::Task<> RecipeSelector::ScrollToRecipeDeferred(engine::Ref<const model::Recipe> recipe, bool centre) {
    co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
    co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
    // Must come before the scroll: clamped against an outdated content height, the recipe's offset
    // could be cut short.
    ForceContentLayout();
    ScrollToRecipe(recipe.TryGet(), centre);
    // Tracking resumes a frame after the scroll, so callbacks raised in between save nothing.
    co_await engine::NextFrame();
    FinalizeOpenScrollSetup();
}

engine::Task<> RecipeSelector::RestoreScrollPositionDeferred() {
    co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
    co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
    ForceContentLayout();
    RestoreSavedScrollPosition();
    co_await engine::NextFrame();
    // Applied a second time in case the frame in between moved the content. The saved offset is
    // still intact because tracking is off until the next call.
    RestoreSavedScrollPosition();
    FinalizeOpenScrollSetup();
}

engine::Task<> RecipeSelector::FinalizeOpenScrollSetupDeferred() {
    co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
    co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
    // Applies no offset, but saves the current one, so the next opening without a pot recipe takes
    // the restoring path.
    FinalizeOpenScrollSetup();
}

} // namespace game::kitchen
