// ParentArrow: the line from a parent skill to a child skill on the skill tree
// screen: straight, or an arc round the origin of the nodes' common parent
// (the tree's centre) whose distance from it runs from the parent's to the
// child's. It is a LineGraphic in two-colour mode: the child's locked colour
// under the whole line and its state's colour over the first part. While an
// unlock animation fills it (`BeginUnlockFill` until `ApplyConnectionColors`),
// `VisualStateOverridden` tells the screen not to colour it.
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/scene_object.h>
#include <game/model/progression/skill.h>
#include <game/ui/widgets/line_graphic.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::progression {

/// What a connection is bound to: the objects of the two node views and the child's shape.
struct ParentArrowViewData {
    ParentArrowViewData() = default;
    ParentArrowViewData(engine::Ref<engine::SceneObject> parentView,
                        engine::Ref<engine::SceneObject> childView, model::SkillConnectionShape shape)
        : parent(parentView)
        , child(childView)
        , connectionShape(shape) {}

    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> child;
    model::SkillConnectionShape connectionShape = model::SkillConnectionShape::Circular;
};

class ParentArrow final : public ui::LineGraphic {
public:
    /// The most points an arc gets, whatever its resolution.
    static constexpr std::size_t MAX_ARC_POINTS = 4096;

    static void Describe(engine::Schema<ParentArrow>& schema);

    const ParentArrowViewData& View() const noexcept { return _handle; }
    /// Lays the points out between the two views' local positions (both under the content).
    void SetView(const ParentArrowViewData& value);

    /// The arc's points, degrees counter-clockwise from +x round the origin: the end angle is
    /// taken nearest the start (never more than 180 degrees of turn), a start at the origin has
    /// no sweep, and |sweep| / resolution rounded half to even gives the point count (below 3 it is
    /// 2; a resolution of 0 or less gives 2, and no arc more than MAX_ARC_POINTS).
    static std::vector<engine::Vector2> BuildCircularPoints(engine::Vector2 startPos, engine::Vector2 endPos,
                                                            float resolution);

    bool VisualStateOverridden() const noexcept { return _visualStateOverridden; }
    /// Unfilled = locked, filled = unlocked, fill 1; the screen may colour it again.
    void ApplyConnectionColors(engine::Color lockedColor, engine::Color unlockedColor);
    /// The same colours at fill 0, held by the animation until ApplyConnectionColors.
    void BeginUnlockFill(engine::Color lockedColor, engine::Color unlockedColor);
    /// The same as ApplyConnectionColors.
    void EndUnlockFill(engine::Color lockedColor, engine::Color unlockedColor);

private:
    /// Degrees of arc per segment.
    float resolution = 2.f;
    ParentArrowViewData _handle;
    bool _visualStateOverridden = false;
};

} // namespace game::progression
