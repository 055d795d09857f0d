#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/b2_distance.h>

#include <engine/physics/physics_state.h>
#include <engine/physics/shape_geometry.h>

namespace engine::detail::Geometry {
namespace {

/// A shape's corners in Box2D's form; the proxy points into it, so it stays put.
struct Proxy {
    explicit Proxy(const QueryShape& shape) {
        const auto corners = shape.Corners();
        for (std::size_t i = 0; i < corners.size(); ++i)
            vertices[i] = ToB2(corners[i]);
        proxy.Set(vertices.data(), static_cast<int32>(corners.size()), shape.Radius());
    }
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    std::array<b2Vec2, QueryShape::MAX_CORNERS> vertices{};
    b2DistanceProxy proxy;
};

b2DistanceOutput Distance(const Proxy& a, const Proxy& b, bool useRadii) {
    b2DistanceInput input;
    input.proxyA = a.proxy;
    input.proxyB = b.proxy;
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = useRadii;
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
}

/// The largest coordinate of a shape's corners, less its own size.
float Magnitude(const QueryShape& shape) {
    float largest = 0.f;
    for (const Vector2 corner : shape.Corners())
        largest = std::max({largest, std::abs(corner.x), std::abs(corner.y)});
    return largest;
}

/// Steps taken at most before a grazing cast counts as a miss.
constexpr int MAX_STEPS = 64;

} // namespace

bool Overlaps(const QueryShape& a, const QueryShape& b) {
    const Proxy pa(a);
    const Proxy pb(b);
    return Distance(pa, pb, true).distance <= TOUCH;
}

Vector2 ClosestPoint(const QueryShape& shape, Vector2 point) {
    const Proxy ps(shape);
    const Proxy pp(QueryShape::Point(point));
    const b2DistanceOutput output = Distance(ps, pp, true);
    // Inside, Box2D reports the midpoint of the two cores rather than the point.
    return output.distance <= 0.f ? point : FromB2(output.pointA);
}

std::optional<Meeting> Cast(const QueryShape& fixed, const QueryShape& moving, Vector2 direction,
                            float distance) {
    const Proxy pa(fixed);
    const Proxy pb(moving);
    b2DistanceInput input;
    input.proxyA = pa.proxy;
    input.proxyB = pb.proxy;
    input.transformA.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    const float radii = fixed.Radius() + moving.Radius();

    // Conservative advancement: the moving shape cannot touch before it crosses the plane
    // that separates the two cores' nearest points, so each step goes exactly that far.
    float travelled = 0.f;
    Vector2 normal = -direction;
    // Far from the origin the distances carry the coordinates' rounding: the touch widens with them.
    const float magnitude = std::max(Magnitude(fixed), Magnitude(moving));
    for (int step = 0; step < MAX_STEPS; ++step) {
        input.transformB.Set(ToB2(direction * travelled), 0.f);
        b2DistanceOutput output{};
        b2Distance(&output, &cache, &input);
        const float gap = output.distance - radii;
        // Cores that touch have no direction between them: keep the last one found.
        if (output.distance > 1e-6f) {
            normal = (FromB2(output.pointB) - FromB2(output.pointA)) / output.distance;
        }
        if (gap <= TOUCH + (magnitude + travelled) * 1e-6f) {
            if (step == 0) return Meeting{0.f, ClosestPoint(fixed, moving.Center()), -direction, true};
            return Meeting{travelled, FromB2(output.pointA) + normal * fixed.Radius(), normal, false};
        }
        const float approach = -glm::dot(normal, direction);
        if (approach <= 1e-6f) return std::nullopt;
        travelled += gap / approach;
        if (!(travelled <= distance)) return std::nullopt;
    }
    return std::nullopt;
}

b2AABB BoxOf(const QueryShape& shape) {
    const Rect bounds = shape.Bounds();
    b2AABB box;
    box.lowerBound.Set(bounds.XMin(), bounds.YMin());
    box.upperBound.Set(bounds.XMax(), bounds.YMax());
    return box;
}

} // namespace engine::detail::Geometry
