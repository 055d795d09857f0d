/*
 * Builds convex shapes as one to four corners plus a radius, and answers simple questions about
 * them. Box and Capsule work out their corners and hand them to Rounded, which drops repeats;
 * Point and Circle set the single corner directly. Only the first `_count` corners mean anything,
 * and the count is never 0, which Center and Bounds rely on.
 */
#include <algorithm>
#include <cmath>

#include <engine/physics/query_shape.h>

namespace engine {
namespace {

constexpr double RADIANS_PER_DEGREE = 0.017453292519943295769236907684886;

/// The unit vector of an angle in degrees.
Vector2 Heading(float angle) {
    const double radians = static_cast<double>(angle) * RADIANS_PER_DEGREE;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

// NaN fails the comparison and becomes 0 too, while positive infinity passes through and is left
// for IsFinite to report.
float NotNegative(float value) {
    return value > 0.f ? value : 0.f;
}

} // namespace

QueryShape QueryShape::Point(Vector2 point) {
    QueryShape shape;
    shape._corners[0] = point;
    return shape;
}

QueryShape QueryShape::Circle(Vector2 center, float radius) {
    QueryShape shape = Point(center);
    shape._radius = NotNegative(radius);
    return shape;
}

QueryShape QueryShape::Box(Vector2 center, Vector2 size, float angle) {
    // `x` and `y` are the turned half sides. A size of (4, 2) at 90 degrees gives x = (0, 2) and y
    // = (-1, 0), so the corners run counterclockwise from (1, -2) around the centre.
    const Vector2 x = Heading(angle) * (NotNegative(size.x) * 0.5f);
    const Vector2 y = Vector2(-Heading(angle).y, Heading(angle).x) * (NotNegative(size.y) * 0.5f);
    const std::array<Vector2, 4> corners{center - x - y, center + x - y, center + x + y, center - x + y};
    return Rounded(corners, 0.f);
}

QueryShape QueryShape::Capsule(Vector2 center, Vector2 size, CapsuleDirection direction, float angle) {
    const float width = NotNegative(size.x);
    const float height = NotNegative(size.y);
    const float radius = std::min(width, height) * 0.5f;
    const float length = direction == CapsuleDirection::Vertical ? height : width;
    // Half the distance between the end centres. A vertical capsule of size (1, 3) has radius 0.5
    // and half 1, so its ends lie 1 above and below the centre. When `direction` is the shorter
    // side this is 0, both ends coincide, and Rounded leaves a circle.
    const float half = NotNegative(length * 0.5f - radius);
    const Vector2 along = direction == CapsuleDirection::Vertical
                              ? Vector2(-Heading(angle).y, Heading(angle).x)
                              : Heading(angle);
    const std::array<Vector2, 2> ends{center - along * half, center + along * half};
    return Rounded(ends, radius);
}

QueryShape QueryShape::Rounded(std::span<const Vector2> corners, float radius) {
    QueryShape shape;
    shape._radius = NotNegative(radius);
    shape._count = 0;
    // Corners past the fourth are ignored, as there is no room to store them.
    for (const Vector2 corner : corners.first(std::min(corners.size(), MAX_CORNERS))) {
        const auto end = shape._corners.begin() + static_cast<std::ptrdiff_t>(shape._count);
        // Repeated corners (a box scaled to no width) would only confuse the distance solver.
        if (std::find(shape._corners.begin(), end, corner) == end) shape._corners[shape._count++] = corner;
    }
    // An empty span still yields one corner, the origin.
    if (shape._count == 0) shape._count = 1;
    return shape;
}

Vector2 QueryShape::Center() const noexcept {
    Vector2 sum(0.f);
    for (const Vector2 corner : Corners())
        sum += corner;
    return sum / static_cast<float>(_count);
}

Rect QueryShape::Bounds() const noexcept {
    Vector2 low = _corners[0];
    Vector2 high = _corners[0];
    for (const Vector2 corner : Corners()) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // The radius widens the box of the corners on all sides: a circle at (3, 1) with radius 2
    // gives x 1, y -1, width 4 and height 4.
    low -= Vector2(_radius);
    high += Vector2(_radius);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

QueryShape QueryShape::Translated(Vector2 by) const noexcept {
    QueryShape moved = *this;
    for (std::size_t i = 0; i < _count; ++i)
        moved._corners[i] += by;
    return moved;
}

bool QueryShape::IsFinite() const noexcept {
    if (!std::isfinite(_radius)) return false;
    return std::all_of(_corners.begin(), _corners.begin() + static_cast<std::ptrdiff_t>(_count),
                       [](Vector2 corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); });
}

// Exact comparison, in stored order: the same outline with its corners listed from another start
// counts as different, and a shape holding NaN does not equal even itself.
bool operator==(const QueryShape& a, const QueryShape& b) noexcept {
    return a._count == b._count && a._radius == b._radius &&
           std::equal(a._corners.begin(), a._corners.begin() + static_cast<std::ptrdiff_t>(a._count),
                      b._corners.begin());
}

} // namespace engine
