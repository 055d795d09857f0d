// A scene object's pose: position, rotation and scale relative to its parent.
// Positions have z and rotations are quaternions; Euler angles are in degrees,
// applied about z, then x, then y (so a half turn about y mirrors a sprite).
// Zero and negative scales are legal and never produce not-a-number.
#pragma once

#include <cstdint>
#include <optional>

#include <engine/core/math_types.h>

namespace engine {

class SceneObject;
namespace detail {
class SceneRuntime;
}

class Transform {
public:
    explicit Transform(SceneObject& object)
        : _object(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const noexcept { return *_object; }
    Transform* Parent() const noexcept;

    // Local pose.
    Vector3 LocalPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const noexcept { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);
    /// In [0, 360) per axis; angles written through the Euler setter read back as written.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    // World pose.
    Vector3 Position() const { return WorldPose().position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return WorldPose().rotation; }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The product of the scales up the hierarchy.
    Vector3 LossyScale() const { return WorldPose().scale; }

    // Axes in the world.
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    /// Turns the object so that its right axis (local +x) points along the direction.
    void SetRight(Vector3 direction);

    // Conversions between this object's space and the world.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    /// Grows on every change of this pose or one above it (a move to another parent
    /// included); renderers and physics watch it.
    std::uint64_t Version() const { return WorldPose().version; }

    /// A watched transform (physics watches its colliders' and bodies') hands its object to the
    /// world's list of changes (detail::SceneRuntime::TakeChanged) when this pose, one above it
    /// or the object's layer changes, once until the list is taken.
    void Watch() noexcept { ++_watchers; }
    void Unwatch() noexcept { --_watchers; }

private:
    friend class SceneObject;
    friend class detail::SceneRuntime;

    /// The pose in the world and the newest stamp up the chain, kept until this transform or
    /// one above it changes: a read of an unchanged pose is a load.
    struct World {
        Vector3 position{0.f};
        Quaternion rotation{1.f, 0.f, 0.f, 0.f};
        Vector3 scale{1.f};
        std::uint64_t version = 0;
    };

    const World& WorldPose() const {
        if (_worldDirty) ComputeWorldPose();
        return _world;
    }
    void ComputeWorldPose() const;
    /// Stamps this pose and marks it and the ones below it to be computed again.
    void Invalidate();
    /// Marks this pose and the ones below it to be computed again; their stamps need not
    /// change, since a pose's version is the newest stamp up its chain.
    void MarkDirty();
    /// Lists the object as changed, when watched and not listed already.
    void NoteChange();

    SceneObject* _object;
    Vector3 _localPosition{0.f};
    Quaternion _localRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 _localScale{1.f};
    std::optional<Vector3> _eulerHint; ///< As last written through the Euler setter.
    std::uint64_t _version = 0;        ///< A stamp from one counter for all transforms.
    std::uint32_t _watchers = 0;
    bool _listed = false; ///< In the world's list of changes.

    // A dirty transform's descendants are all dirty too: a clean one has clean parents.
    mutable World _world;
    mutable bool _worldDirty = true;
};

namespace Rotation {
/// The rotation of the Euler angles (degrees): about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Euler angles of a rotation, each in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AboutZ(float degrees);
/// Brings an angle into [0, 360).
float WrapDegrees(float degrees);
} // namespace Rotation

} // namespace engine
