/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. A setter that changes a value stamps the transform and marks it and its subtree dirty; the
 * next read brings the parent up to date first, combines the two and caches the result.
 * World-space setters convert into the parent's space and go through the local setters, so
 * stamping and change listing have one path.
 */
#include <cmath>

#include <engine/scene/scene_object.h>
#include <engine/scene/scene_runtime.h>
#include <engine/scene/transform.h>
#include <engine/scene/world.h>

namespace engine {
namespace {

constexpr double DEG = 57.295779513082320876798154814105;

/// 1/s, or 0 for a zero scale: the point collapses instead of going to not-a-number.
Vector3 SafeInverse(Vector3 scale) {
    auto inv = [](float s) { return s == 0.f ? 0.f : 1.f / s; };
    return {inv(scale.x), inv(scale.y), inv(scale.z)};
}

} // namespace

namespace Rotation {

// Subtracts whole turns, rounding down so that negatives come out positive: -90 gives -90 + 360 =
// 270, and 725 gives 5. Infinity and not-a-number give 0.
float WrapDegrees(float degrees) {
    if (!std::isfinite(degrees)) return 0.f;
    float wrapped = degrees - std::floor(degrees / 360.f) * 360.f;
    // A tiny negative such as -0.000001 rounds to exactly 360 in float, which lies outside the
    // range, so it becomes 0.
    if (wrapped >= 360.f || wrapped < 0.f) wrapped = 0.f;
    return wrapped;
}

Quaternion AboutZ(float degrees) {
    const double half = static_cast<double>(degrees) / DEG * 0.5;
    return Quaternion(static_cast<float>(std::cos(half)), 0.f, 0.f, static_cast<float>(std::sin(half)));
}

Quaternion FromEuler(Vector3 degrees) {
    auto axis = [](double angleDegrees, Vector3 unit) {
        const double half = angleDegrees / DEG * 0.5;
        const float s = static_cast<float>(std::sin(half));
        return Quaternion(static_cast<float>(std::cos(half)), unit.x * s, unit.y * s, unit.z * s);
    };
    const Quaternion qx = axis(static_cast<double>(degrees.x), {1.f, 0.f, 0.f});
    const Quaternion qy = axis(static_cast<double>(degrees.y), {0.f, 1.f, 0.f});
    const Quaternion qz = axis(static_cast<double>(degrees.z), {0.f, 0.f, 1.f});
    // The rightmost factor acts first. ToEuler takes the angles apart in this same order, so the
    // two must change together.
    return qy * qx * qz;
}

Vector3 ToEuler(Quaternion q) {
    // The matrix of q, in double precision, entries m(row, column).
    const double x = static_cast<double>(q.x), y = static_cast<double>(q.y), z = static_cast<double>(q.z),
                 w = static_cast<double>(q.w);
    const double m02 = 2 * (x * z + w * y);
    const double m12 = 2 * (y * z - w * x);
    const double m22 = 1 - 2 * (x * x + y * y);
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double m00 = 1 - 2 * (y * y + z * z);
    const double m20 = 2 * (x * z - w * y);
    // Rounding can push the sine just past 1, where asin would return not-a-number.
    const double sx = std::clamp(-m12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::abs(sx) < 0.9999999) {
        // The x angle lies between -90 and 90 before wrapping, so other triples come back as an
        // equal rotation: (100, 0, 0) reads as (80, 180, 180).
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: the turn about z folds into the one about y.
        ex = sx > 0 ? 1.5707963267948966 : -1.5707963267948966;
        // At x = 90 only y minus z can be recovered, at x = -90 only y plus z: (90, 30, 10)
        // returns as (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(static_cast<float>(ex * DEG)), WrapDegrees(static_cast<float>(ey * DEG)),
            WrapDegrees(static_cast<float>(ez * DEG))};
}

} // namespace Rotation

Transform* Transform::Parent() const noexcept {
    SceneObject* parent = _object->Parent();
    return parent ? &parent->Transform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Cleared even when the rotation is equal, so angles from an earlier Euler write do not
    // outlive a quaternion write.
    _eulerHint.reset();
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Transform::LocalEulerAngles() const {
    if (_eulerHint) {
        const Vector3 hint = *_eulerHint;
        return {Rotation::WrapDegrees(hint.x), Rotation::WrapDegrees(hint.y), Rotation::WrapDegrees(hint.z)};
    }
    return Rotation::ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Rotation::FromEuler(degrees));
    // Set last, because SetLocalRotation clears it.
    _eulerHint = degrees;
}

void Transform::ComputeWorldPose() const {
    if (const Transform* parent = Parent()) {
        const World& p = parent->WorldPose();
        _world.position = p.position + p.rotation * (p.scale * _localPosition);
        _world.rotation = p.rotation * _localRotation;
        _world.scale = p.scale * _localScale;
        // Own stamp 5 under a parent at 9 gives 9, so a change above shows here without stamping
        // the descendants.
        _world.version = std::max(_version, p.version);
    } else {
        _world = {_localPosition, _localRotation, _localScale, _version};
    }
    _worldDirty = false;
}

namespace {
std::uint64_t NextVersion() noexcept {
    static std::uint64_t counter = 0;
    return ++counter;
}
} // namespace

void Transform::Invalidate() {
    _version = NextVersion();
    MarkDirty();
}

void Transform::MarkDirty() {
    // Comes before the early return, so that a transform first watched while dirty still lists its
    // own next change.
    if (_watchers != 0) NoteChange();
    // A dirty transform's descendants are all dirty already, so the walk stops there. Every
    // pose read since its last change is clean, so a watched one is always reached.
    if (_worldDirty) return;
    _worldDirty = true;
    for (const auto& child : _object->_children)
        child->_transform.MarkDirty();
}

void Transform::NoteChange() {
    if (_listed) return;
    // Qualified, because plain World here names the nested pose struct. Without a world the flag
    // stays false, so a later change can still be listed.
    if (engine::World* world = engine::World::TryCurrent()) {
        _listed = true;
        world->Runtime().NoteChanged(_object->Id());
    }
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::EulerAngles() const {
    const Transform* parent = Parent();
    bool parentsTurned = false;
    for (const Transform* t = parent; t; t = t->Parent()) {
        if (t->_localRotation != Quaternion(1.f, 0.f, 0.f, 0.f)) parentsTurned = true;
    }
    // With no ancestor turned, world and local rotation agree, and the local path can return the
    // angles as they were written.
    if (!parentsTurned) return LocalEulerAngles();
    return Rotation::ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Rotation::FromEuler(degrees));
    // The world angles serve as the local hint only when the parent adds no rotation; otherwise
    // SetRotation has left the hint empty.
    if (!Parent() || Parent()->Rotation() == Quaternion(1.f, 0.f, 0.f, 0.f)) _eulerHint = degrees;
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3(1.f, 0.f, 0.f);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0.f, 1.f, 0.f);
}
Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0.f, 0.f, 1.f);
}

void Transform::SetRight(Vector3 direction) {
    const float length = glm::length(direction);
    if (!(length > 0.f)) return;
    const Vector3 to = direction / length;
    const Vector3 from(1.f, 0.f, 0.f);
    const float cosine = glm::dot(from, to);
    Quaternion turn;
    // Near the opposite direction both 1 + cosine and the cross product approach zero, which
    // leaves nothing to normalize.
    if (cosine < -0.999999f) {
        turn = Quaternion(0.f, 0.f, 0.f, 1.f); // half turn about z keeps the sprite in its plane
    } else {
        const Vector3 axis = glm::cross(from, to);
        // Adding 1 to the cosine halves the angle once normalized: towards (0, 1, 0) this is (1,
        // 0, 0, 1) before normalizing, a quarter turn about z.
        turn = glm::normalize(Quaternion(1.f + cosine, axis.x, axis.y, axis.z));
    }
    SetRotation(turn);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const World& w = WorldPose();
    return w.position + w.rotation * (w.scale * point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const World& w = WorldPose();
    return (glm::inverse(w.rotation) * (point - w.position)) * SafeInverse(w.scale);
}

// Leaves out scale and position, so a unit rotation keeps the length; TransformVector leaves out
// only the position.
Vector3 Transform::TransformDirection(Vector3 direction) const {
    return WorldPose().rotation * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::inverse(WorldPose().rotation) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const World& w = WorldPose();
    return w.rotation * (w.scale * vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const World& w = WorldPose();
    return (glm::inverse(w.rotation) * vector) * SafeInverse(w.scale);
}

} // namespace engine
