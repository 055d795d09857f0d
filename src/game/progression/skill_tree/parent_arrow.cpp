/*
 * Computes the points of a skill connection and sets the colours and fill it is drawn with.
 * SetView reads both nodes' local positions, chooses a straight pair of points or an arc, and then
 * reports the change to the line graphic. The arc is built in polar form, with angle and radius
 * running evenly from start to end. The colour methods touch only colours, fill and the override
 * flag, so they leave the points alone and ask just for new vertices.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/scene/transform.h>
#include <foundation/math/angles.h>
#include <foundation/math/approximately.h>
#include <game/progression/skill_tree/parent_arrow.h>

namespace game::progression {
namespace {

/// Degrees counter-clockwise from +x to the point; 0 for a point at the origin.
float SignedAngleFromRight(engine::Vector2 to) noexcept {
    const float squared = to.x * to.x + to.y * to.y;
    // Keeps a point at the origin, which has no direction, out of the division below.
    if (squared < 1e-30f) return 0.f;
    // Rounding can push the quotient slightly beyond 1, where acos would give not-a-number. For
    // (0, -5) the cosine is 0, acos gives 90 degrees, and the negative y turns that into -90.
    const float cosine = std::clamp(to.x / std::sqrt(squared), -1.f, 1.f);
    const float angle = std::acos(cosine) * foundation::Math::RAD_TO_DEG;
    // The cross product of (1, 0) and the point is its y.
    return to.y < 0.f ? -angle : angle;
}

// A view whose object is gone counts as lying at the origin, so laying out a line never fails on
// it.
engine::Vector2 LocalXY(const engine::Ref<engine::SceneObject>& view) {
    const engine::SceneObject* object = view.TryGet();
    if (!object) return engine::Vector2{0.f};
    const engine::Vector3 position = object->Transform().LocalPosition();
    return {position.x, position.y};
}

} // namespace

void ParentArrow::Describe(engine::Schema<ParentArrow>& schema) {
    DescribeLineGraphic(schema);
    schema.Field("resolution", &ParentArrow::resolution);
}

// The positions are read once, here. The line does not follow nodes that move later, so it has to
// be set again after they are placed.
void ParentArrow::SetView(const ParentArrowViewData& value) {
    _handle = value;
    const engine::Vector2 from = LocalXY(value.parent);
    const engine::Vector2 to = LocalXY(value.child);
    if (value.connectionShape == model::SkillConnectionShape::Straight)
        points = {from, to};
    else
        points = BuildCircularPoints(from, to, resolution);
    PointsChanged();
    SetVerticesDirty();
}

std::vector<engine::Vector2> ParentArrow::BuildCircularPoints(engine::Vector2 startPos,
                                                              engine::Vector2 endPos, float resolution) {
    float startAngle = SignedAngleFromRight(startPos);
    // Taking the equivalent end angle nearest the start makes the arc go the short way round. From
    // 170 to -170 degrees the end becomes 190 and the sweep 20, not -340; at resolution 2 that
    // gives 10 points.
    float endAngle = foundation::Math::GetClosestAngle(startAngle, SignedAngleFromRight(endPos));
    const float startRadius = glm::length(startPos);
    const float endRadius = glm::length(endPos);
    // A start at the centre has no angle of its own, so it borrows the end's and the line runs
    // straight outwards.
    if (foundation::Approximately(startRadius, 0.f)) startAngle = endAngle;
    const float sweep = endAngle - startAngle;

    // Halves to even. A resolution of 0 or less (or not a number) gives the fewest points, and
    // a tiny one no more than MAX_ARC_POINTS.
    const float steps = std::nearbyint(std::fabs(sweep) / resolution);
    // At least two points also keeps the divisor count - 1 in the loop above zero.
    std::size_t count = 2;
    if (steps >= 3.f && std::isfinite(steps))
        count = steps < static_cast<float>(MAX_ARC_POINTS) ? static_cast<std::size_t>(steps) : MAX_ARC_POINTS;
    std::vector<engine::Vector2> result(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Runs from 0 at the first point to exactly 1 at the last, so both ends of the line are
        // reached whatever the count. Halfway between radii 100 and 200 the radius is 150.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float angle = (startAngle + sweep * t) * foundation::Math::DEG_TO_RAD;
        const float radius = startRadius + (endRadius - startRadius) * t;
        result[i] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return result;
}

void ParentArrow::ApplyConnectionColors(engine::Color lockedColor, engine::Color unlockedColor) {
    _unfilledColor = lockedColor;
    _filledColor = unlockedColor;
    _useFillColors = true;
    // Releases the hold taken by BeginUnlockFill; while it stays set, the screen is told not to
    // colour this line.
    _visualStateOverridden = false;
    _fillAmount = 1.f;
    SetVerticesDirty();
}

void ParentArrow::BeginUnlockFill(engine::Color lockedColor, engine::Color unlockedColor) {
    _unfilledColor = lockedColor;
    _filledColor = unlockedColor;
    _useFillColors = true;
    _visualStateOverridden = true;
    // Starts with none of the line in the filled colour. Nothing here advances the fill; that is
    // left to whoever runs the animation.
    _fillAmount = 0.f;
    SetVerticesDirty();
}

void ParentArrow::EndUnlockFill(engine::Color lockedColor, engine::Color unlockedColor) {
    ApplyConnectionColors(lockedColor, unlockedColor);
}

} // namespace game::progression
