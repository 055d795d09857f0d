// What the player can collect. The collector (PlayerPickupManager) sees
// pickups only through these faces; ResourceDrop is the one pickup there is.
//
// A collection: the collector sets Grabbed (nobody else may take it), flies it
// to the pot pickup point and calls Pickup, which completes it. A world pickup
// lies in the room and is found through the pickups manager's collider lookup.
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <foundation/scene/engine_object_interfaces.h>

namespace engine {
class Collider;
}

namespace game::dungeon {

class IPickupAble : public virtual foundation::IComponent {
public:
    /// Where the pickup is drawn: with the room, or above it while it flies.
    enum class SortingLayer : std::int32_t { Environment = 0, VFX = 1 };

    /// Being collected: must not be taken again.
    virtual bool Grabbed() const = 0;
    virtual void SetGrabbed(bool grabbed) = 0;
    /// Completes the collection.
    virtual void Pickup() = 0;
    virtual void SetLayer(SortingLayer layer) = 0;
};

/// A pickup that announces its collection with itself and the amount collected.
template <class T>
class IPickupAbleOf : public virtual IPickupAble {
public:
    virtual engine::Event<T&, std::uint64_t>& OnPickup() = 0;
};

/// A pickup lying in the room, registered under its collider.
class IPickupAbleWorld : public virtual IPickupAble {
public:
    /// The pickup's trigger; nullptr when it has none.
    virtual engine::Collider* Collider() const = 0;
};

} // namespace game::dungeon
