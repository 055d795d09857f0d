// The collider shapes. Sizes are in the object's own units: the world shape
// follows the object's transform, scale included. A circle's radius grows with
// the larger of its x and y scale; boxes and capsules scale along their own
// axes. Negative sizes count as 0.
//
//   components:
//     CircleCollider: { radius: 0.3, offset: [0, 0.2] }
//     BoxCollider: { size: [2, 0.5], isTrigger: true }
//     CapsuleCollider: { size: [0.5, 1.4], direction: Vertical }
#pragma once

#include <engine/physics/collider.h>

namespace engine {

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const noexcept { return _radius; }
    void SetRadius(float radius);

private:
    QueryShape ComputeShape() const override;

    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    /// Full width and height.
    Vector2 Size() const noexcept { return _size; }
    void SetSize(Vector2 size);

private:
    QueryShape ComputeShape() const override;

    Vector2 _size{1.f, 1.f};
};

/// A capsule fits its size box: its radius is half the smaller side, and its
/// straight part runs along its direction.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Vector2 Size() const noexcept { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection Direction() const noexcept { return _direction; }
    void SetDirection(CapsuleDirection direction);

private:
    QueryShape ComputeShape() const override;

    Vector2 _size{1.f, 2.f};
    CapsuleDirection _direction = CapsuleDirection::Vertical;
};

} // namespace engine
