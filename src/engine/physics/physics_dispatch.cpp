// The contact callbacks: each event reaches every component of the collider's
// object and of its body's object, the other collider's side after its own.
#include <exception>

#include <engine/core/log.h>
#include <engine/physics/physics_state.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {

/// Component's side of the contact callbacks.
struct ContactCallbacks {
    static bool Receives(const Component& component, ContactCallback callback) noexcept {
        return (Received(component) & Bit(callback)) != 0;
    }
    /// The Bit of each callback that the component takes.
    static std::uint8_t Received(const Component& component) noexcept {
        constexpr std::uint8_t ALL = (1u << 6) - 1;
        return component._destroyed ? 0 : static_cast<std::uint8_t>(~component._type->skipsContacts & ALL);
    }

    static void Call(Component& component, ContactCallback callback, Collider& other,
                     const Collision& collision) {
        try {
            switch (callback) {
            case ContactCallback::TriggerEnter:
                component.OnTriggerEnter(other);
                break;
            case ContactCallback::TriggerStay:
                component.OnTriggerStay(other);
                break;
            case ContactCallback::TriggerExit:
                component.OnTriggerExit(other);
                break;
            case ContactCallback::CollisionEnter:
                component.OnCollisionEnter(collision);
                break;
            case ContactCallback::CollisionStay:
                component.OnCollisionStay(collision);
                break;
            case ContactCallback::CollisionExit:
                component.OnCollisionExit(collision);
                break;
            }
        } catch (...) {
            Log::Exception(std::current_exception(), &component);
        }
    }
};

namespace {

ContactCallback CallbackOf(const ContactEvent& event) {
    const int phase = static_cast<int>(event.phase);
    return static_cast<ContactCallback>((event.solid ? 3 : 0) + phase);
}

std::uint8_t ReceivedBy(const SceneObject* object) {
    std::uint8_t received = 0;
    if (!object) return received;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        received |= ContactCallbacks::Received(object->ComponentAt(i));
    return received;
}

} // namespace

std::uint8_t PhysicsState::Receivers(std::int32_t index) {
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    // Once a step: types only ever learn to skip, and components added meanwhile wait a step.
    if (slot.receiversStep != step) {
        slot.receiversStep = step;
        const Collider* collider = slot.collider.TryGet();
        slot.receivers =
            collider ? ReceivedBy(&collider->Object()) | ReceivedBy(BodyObjectOf(index).TryGet()) : 0;
    }
    return slot.receivers;
}

bool PhysicsState::Wants(const Pair& pair, ContactCallback callback) {
    return ((Receivers(pair.a) | Receivers(pair.b)) & Bit(callback)) != 0;
}

bool PhysicsState::StillTouching(const ContactEvent& event) const {
    if (event.phase == ContactPhase::Exit) return true;
    const Pair& pair = pairs[static_cast<std::size_t>(event.pair)];
    return pair.used && colliders[static_cast<std::size_t>(pair.a)].collider == event.a &&
           colliders[static_cast<std::size_t>(pair.b)].collider == event.b;
}

bool PhysicsState::DeliverSide(const ContactEvent& event, bool sideA) {
    Collider* own = (sideA ? event.a : event.b).TryGet();
    Collider* other = (sideA ? event.b : event.a).TryGet();
    if (!own || !other) return true;
    Collision collision;
    collision.collider = Ref<Collider>(*other);
    collision.ownCollider = Ref<Collider>(*own);
    if (event.contactCount > 0) {
        const std::size_t start = event.contactStart + (sideA ? 0 : event.contactCount);
        collision.contacts = std::span<const ContactPoint>(contacts).subspan(start, event.contactCount);
    }
    const ContactCallback callback = CallbackOf(event);
    SceneObject* receivers[2] = {&own->Object(), (sideA ? event.aBody : event.bBody).TryGet()};
    for (SceneObject* object : receivers) {
        if (!object) continue;
        // Callbacks may add components: the count is read afresh.
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            if (!ContactCallbacks::Receives(component, callback)) continue;
            // A callback that ended the contact (with exits) ends its enter or stay too.
            if (!StillTouching(event)) return false;
            ContactCallbacks::Call(component, callback, *other, collision);
        }
    }
    return true;
}

void PhysicsState::Dispatch(const std::vector<ContactEvent>& list) {
    // By index: exits of colliders parted inside these callbacks go on lists of their own.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContactEvent& event = list[i];
        if (event.phase == ContactPhase::Enter) {
            if (!StillTouching(event)) continue;
            pairs[static_cast<std::size_t>(event.pair)].announced = true;
        }
        if (DeliverSide(event, true)) DeliverSide(event, false);
    }
}

} // namespace engine::detail
