/*
 * Forwards the public queries to the current physics world. The collider versions take the
 * collider's shape at the moment of the call and also pass the collider itself, which lets the
 * world leave it out; the plain shape versions pass null there.
 */
#include <engine/physics/collider.h>
#include <engine/physics/physics.h>
#include <engine/physics/physics_world.h>

namespace engine::Physics {

std::int32_t Cast(const QueryShape& shape, Vector2 direction, float distance, const ContactFilter& filter,
                  QueryResults<CastHit> results) {
    return detail::PhysicsWorld::Current().Cast(shape, direction, distance, filter, nullptr, results);
}

std::int32_t Cast(const Collider& collider, Vector2 direction, float distance, const ContactFilter& filter,
                  QueryResults<CastHit> results) {
    return detail::PhysicsWorld::Current().Cast(collider.WorldShape(), direction, distance, filter, &collider,
                                                results);
}

std::int32_t Overlap(const QueryShape& shape, const ContactFilter& filter,
                     QueryResults<Ref<Collider>> results) {
    return detail::PhysicsWorld::Current().Overlap(shape, filter, nullptr, results);
}

std::int32_t Overlap(const Collider& collider, const ContactFilter& filter,
                     QueryResults<Ref<Collider>> results) {
    return detail::PhysicsWorld::Current().Overlap(collider.WorldShape(), filter, &collider, results);
}

bool LayersMeet(int layerA, int layerB) {
    // Checked before the matrix is read, since a layer outside 0 to 31 has no row or bit.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    const auto& matrix = detail::PhysicsWorld::Current().LayerMatrix();
    // Row of A, bit of B: a row of 5 (bits 0 and 2) meets layer 2 but not layer 1.
    return ((matrix[static_cast<std::size_t>(layerA)] >> layerB) & 1u) != 0;
}

} // namespace engine::Physics
