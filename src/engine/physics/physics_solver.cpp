/*
 * Carries slots into Box2D and brings the results of a step back. Bodies and fixtures are made
 * from the slots' state, and each fixture or tree proxy carries its collider's slot index so that
 * callbacks can find the slot. Solve runs a step, writes moved positions to the transforms, and
 * updates the shapes and proxies of the colliders on those bodies. It also stores the new
 * transform versions, so that the next Sync does not treat the solver's own motion as a change
 * from outside.
 */
#include <cmath>

#include <engine/core/time.h>
#include <engine/physics/physics_state.h>
#include <engine/physics/shape_geometry.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {
namespace {

/// Shapes thinner than this take no part in the solver (Box2D refuses them); queries and
/// triggers still see them.
constexpr float THINNEST = b2_linearSlop;

// Slot 0 becomes a null pointer, so null is a valid value here and not a sign of missing data.
void* ProxyData(std::int32_t slot) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(slot));
}

b2BodyType B2Type(BodyType type) {
    switch (type) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    }
    // Reached only by a value outside the enumeration, which is treated as dynamic.
    return b2_dynamicBody;
}

/// Whether four corners make a polygon that Box2D takes: sides and area clear of its welding.
bool IsSolidPolygon(std::span<const b2Vec2> corners) {
    if (corners.size() < 3) return false;
    float area = 0.f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 from = corners[i];
        const b2Vec2 to = corners[(i + 1) % corners.size()];
        if ((to - from).Length() < 2.f * THINNEST) return false;
        // Adds twice the signed area of each triangle fanned from the first corner. A unit square
        // gives 0 + 1 + 1 + 0 = 2, so its area is 1. The sign depends on the winding and is
        // dropped below.
        area += b2Cross(from - corners[0], to - corners[0]);
    }
    return std::abs(area) * 0.5f >= 4.f * THINNEST * THINNEST;
}

} // namespace

void GiveMass(b2Body& body) {
    // Box2D drops the mass of a body whose shapes have no density whenever it recomputes it.
    const b2MassData mass{1.f, b2Vec2(0.f, 0.f), 0.f};
    // Box2D ignores this for bodies that are not dynamic, so callers need not check the type.
    body.SetMassData(&mass);
}

// Reads the owner and layer from the slots at the time of the call. Box2D does not ask again for
// an existing contact by itself, which is why a change of layer calls Refilter.
bool LayerFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const auto& a = _state->colliders[static_cast<std::size_t>(fixtureA->GetUserData().pointer)];
    const auto& b = _state->colliders[static_cast<std::size_t>(fixtureB->GetUserData().pointer)];
    return _state->Meets(a, b);
}

void PhysicsState::CreateB2Body(BodySlot& slot) {
    RigidBody& component = slot.body.Get();
    const Vector2 position(component.Transform().Position());
    b2BodyDef def;
    def.type = B2Type(component.Type());
    // A position that is not finite starts at the origin; SyncBody moves the body once the
    // transform has changed to a finite one.
    def.position = std::isfinite(position.x) && std::isfinite(position.y) ? ToB2(position) : b2Vec2(0.f, 0.f);
    def.fixedRotation = true;
    def.linearVelocity = ToB2(component._velocity);
    slot.b2 = world.CreateBody(&def);
    GiveMass(*slot.b2);
    slot.before = slot.after = FromB2(def.position);
    slot.version = component.Transform().Version();
}

void PhysicsState::DestroyB2Body(BodySlot& slot) {
    if (!slot.b2) return;
    // The velocity is saved in the component, and CreateB2Body starts from it, so it survives the
    // body being dropped and made again.
    if (RigidBody* component = slot.body.TryGet())
        component->_velocity = FromB2(slot.b2->GetLinearVelocity());
    world.DestroyBody(slot.b2);
    slot.b2 = nullptr;
}

void PhysicsState::DestroyFixtures(ColliderSlot& slot) {
    for (std::uint8_t i = 0; i < slot.fixtureCount; ++i) {
        b2Body* body = slot.fixtures[i]->GetBody();
        body->DestroyFixture(slot.fixtures[i]);
        // Destroying a fixture makes Box2D recompute the mass, so it is set again each time.
        GiveMass(*body);
    }
    slot.fixtureCount = 0;
}

void PhysicsState::RebuildFixtures(ColliderSlot& slot) {
    DestroyFixtures(slot);
    // Triggers live in their trees alone and never push anything.
    if (slot.trigger || !slot.joined) return;
    b2Body* target = slot.body != NONE ? bodies[static_cast<std::size_t>(slot.body)].b2 : ground;
    // Works only for a reference into `colliders` itself; a copy of the slot would give a
    // meaningless index.
    const std::int32_t index = static_cast<std::int32_t>(&slot - colliders.data());
    b2FixtureDef def;
    def.density = 0.f; // the mass is set, not computed
    def.friction = 0.f;
    def.userData.pointer = static_cast<std::uintptr_t>(index);
    auto add = [&](const b2Shape& shape) {
        // Box2D clones the shape when it creates the fixture, so a local one is enough.
        def.shape = &shape;
        slot.fixtures[slot.fixtureCount++] = target->CreateFixture(&def);
    };

    const auto corners = slot.local.Corners();
    const float radius = slot.local.Radius();
    std::array<b2Vec2, QueryShape::MAX_CORNERS> points{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        points[i] = ToB2(corners[i]);
    if (radius >= THINNEST) {
        // A circle, or a capsule: a circle at each end and a box between them.
        for (std::size_t i = 0; i < std::min<std::size_t>(corners.size(), 2); ++i) {
            b2CircleShape circle;
            circle.m_p = points[i];
            circle.m_radius = radius;
            add(circle);
        }
        if (corners.size() == 2) {
            b2Vec2 side = points[1] - points[0];
            side.Normalize();
            // For ends (0, 0) and (2, 0) with radius 0.5, `side` is (1, 0) and `across` is (0,
            // 0.5). The box runs (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
            const b2Vec2 across(-side.y * radius, side.x * radius);
            const std::array<b2Vec2, 4> box{points[0] - across, points[1] - across, points[1] + across,
                                            points[0] + across};
            // When the ends are too close for a box, the two circles alone stand for the capsule.
            if (IsSolidPolygon(box)) {
                b2PolygonShape polygon;
                polygon.Set(box.data(), 4);
                add(polygon);
            }
        }
    } else if (IsSolidPolygon(std::span<const b2Vec2>(points.data(), corners.size()))) {
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(corners.size()));
        add(polygon);
    }
}

std::int32_t LayerTrees::Add(int layer, const b2AABB& box, std::int32_t slot) {
    const auto at = static_cast<std::size_t>(layer);
    ++counts[at];
    occupied |= 1u << at;
    return trees[at].CreateProxy(box, ProxyData(slot));
}

// The layer must be the one the proxy was added under, as each tree numbers its own proxies. The
// bit in `occupied` goes with the last proxy, so queries skip the empty tree.
void LayerTrees::Remove(int layer, std::int32_t proxy) {
    const auto at = static_cast<std::size_t>(layer);
    trees[at].DestroyProxy(proxy);
    if (--counts[at] == 0) occupied &= ~(1u << at);
}

void PhysicsState::MoveProxy(ColliderSlot& slot) {
    const b2AABB box = Geometry::BoxOf(slot.shape);
    LayerTrees& trees = slot.trigger ? triggerTrees : solidTrees;
    if (slot.proxy == b2_nullNode) {
        slot.proxyLayer = slot.layer;
        slot.proxy = trees.Add(slot.layer, box, static_cast<std::int32_t>(&slot - colliders.data()));
    } else {
        // Uses the layer the proxy was filed under. The shift is measured from the old box, so
        // `slot.box` is replaced only afterwards.
        trees.trees[static_cast<std::size_t>(slot.proxyLayer)].MoveProxy(
            slot.proxy, box, box.GetCenter() - slot.box.GetCenter());
    }
    slot.box = box;
}

void PhysicsState::RemoveProxy(ColliderSlot& slot) {
    if (slot.proxy == b2_nullNode) return;
    (slot.trigger ? triggerTrees : solidTrees).Remove(slot.proxyLayer, slot.proxy);
    slot.proxy = b2_nullNode;
}

// Files the proxy under its new layer with the box it already has; a change of shape is left to
// MoveProxy.
void PhysicsState::RelayerProxy(ColliderSlot& slot) {
    if (slot.proxy == b2_nullNode || slot.proxyLayer == slot.layer) return;
    LayerTrees& trees = slot.trigger ? triggerTrees : solidTrees;
    trees.Remove(slot.proxyLayer, slot.proxy);
    slot.proxyLayer = slot.layer;
    slot.proxy = trees.Add(slot.layer, slot.box, static_cast<std::int32_t>(&slot - colliders.data()));
}

void PhysicsState::Solve() {
    for (BodySlot& body : bodies) {
        if (body.used && body.b2) body.before = FromB2(body.b2->GetPosition());
    }
    world.Step(Time::PHYSICS_STEP, 8, 3);
    stepTime = Time::GameTimeAsDouble();
    for (BodySlot& body : bodies) {
        if (!body.used || !body.b2) continue;
        body.after = FromB2(body.b2->GetPosition());
        // A body that did not move leaves its transform alone, so resting bodies raise no
        // versions.
        if (body.after == body.before) continue;
        RigidBody* component = body.body.TryGet();
        if (!component) continue;
        engine::Transform& transform = component->Transform();
        // The solver knows only x and y; the depth is kept.
        transform.SetPosition({body.after, transform.Position().z});
        body.version = transform.Version();
        for (const std::int32_t index : body.colliders) {
            ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
            if (!slot.joined) continue;
            // The local shape is shifted to the new position: a corner at (1, 0) on a body now at
            // (4.5, 2) lies at (5.5, 2). The fixtures need no rebuild.
            slot.shape = slot.local.Translated(body.after);
            MoveProxy(slot);
            MarkMoved(index);
            // Read after SetPosition, so that SyncCollider finds the version unchanged and stops
            // early.
            if (Collider* collider = slot.collider.TryGet()) slot.version = collider->Transform().Version();
        }
    }
}

} // namespace engine::detail
