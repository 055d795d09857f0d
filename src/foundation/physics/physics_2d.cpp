/*
 * Views a collision's contact points in place and averages their positions and normal impulses;
 * both means read through the same view, so a null collision counts as one without contacts.
 */
#include <engine/core/errors.h>
#include <foundation/physics/physics_2d.h>
#include <foundation/query/value_query_extensions.h>

namespace foundation {

std::span<const engine::ContactPoint>
Physics2DExtensions::GetContacts(const engine::Collision* collision) noexcept {
    if (!collision) return {};
    return collision->contacts;
}

engine::Vector2 Physics2D::GetAverageContactPoint(const engine::Collision* collision) {
    return ValueQueryExtensions::Average(Physics2DExtensions::GetContacts(collision),
                                         &engine::ContactPoint::point);
}

float Physics2D::GetAverageImpulse(const engine::Collision* collision) {
    const auto contacts = Physics2DExtensions::GetContacts(collision);
    // Checked before the division below, which for an empty view would be 0.0 / 0.0 and return
    // not-a-number instead of raising.
    if (contacts.empty()) throw engine::InvalidOperationError("Sequence contains no elements");
    double sum = 0.0;
    for (const engine::ContactPoint& contact : contacts)
        sum += static_cast<double>(contact.normalImpulse);
    return static_cast<float>(sum / static_cast<double>(contacts.size()));
}

} // namespace foundation
