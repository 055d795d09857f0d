/*
 * Answers, for one object, what the canvas groups at and above it add up to. The three static
 * queries share one upward walk, ForEachGroup, and differ only in what they gather from each group
 * and when they stop.
 */
#include <algorithm>

#include <engine/scene/scene_object.h>
#include <engine/ui/canvas_group.h>

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha).AtLeast(0.f).AtMost(1.f);
    schema.Field("interactable", &CanvasGroup::_interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    schema.Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) noexcept {
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

namespace {
/// Walks the enabled groups from the object upward until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        // A disabled group is passed over whole, so its ignoreParentGroups does not end the walk
        // either.
        if (!group || !group->Enabled()) continue;
        if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
}
} // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.f;
    // Returning true keeps the walk going, so alphas 0.5 and 0.4 on nested groups give 0.2.
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assigned value is also the walk's answer: the first false ends it, and no group further
    // up can turn it back.
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts(); });
    return allowed;
}

} // namespace engine
