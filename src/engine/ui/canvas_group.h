// CanvasGroup: settings for an element and everything under it. Its alpha
// multiplies the opacity of every graphic below (nested groups multiply, unless
// one ignores its parents' groups); `interactable` false makes the controls
// below non-interactable; `blocksRaycasts` false lets pointers pass through
// the graphics below.
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const noexcept { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) noexcept;
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable) noexcept { _interactable = interactable; }
    bool BlocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) noexcept { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const noexcept { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) noexcept { _ignoreParentGroups = ignore; }

    /// The product of the enabled groups' alphas at and above the object.
    static float AlphaAt(const SceneObject& object);
    /// False when an enabled group at or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
    /// False when an enabled group at or above the object does not block raycasts.
    static bool AllowsRaycasts(const SceneObject& object);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
