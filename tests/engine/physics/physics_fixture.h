// A world driven one physics step at a time, with colliders made in one line and
// a component that writes every contact callback it receives into a journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/core/time.h>
#include <engine/physics/physics.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>

namespace testing_support {

/// Notes "enter Other", "stay Other", "exit Other" (triggers) and "hit Other",
/// "touch Other", "part Other" (collisions) as "<own object>: <what>"; runs `onEnter`
/// inside its enter callbacks.
class ContactJournal final : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void(engine::Collider&)> onEnter;
    std::vector<engine::Collision> collisions; ///< Copies, contacts not kept.
    std::vector<std::vector<engine::ContactPoint>> contacts;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override { Record("hit", collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Record("touch", collision); }
    void OnCollisionExit(const engine::Collision& collision) override { Record("part", collision); }

private:
    void Note(const char* what, engine::Collider& other) {
        if (journal) journal->push_back(Object().Name() + ": " + what + " " + other.Object().Name());
    }
    void Record(const char* what, const engine::Collision& collision) {
        Note(what, collision.collider.Get());
        collisions.push_back(collision);
        contacts.emplace_back(collision.contacts.begin(), collision.contacts.end());
    }
};

/// Outlives the world, whose end still raises exits.
struct Journal {
    std::vector<std::string> journal;
};

class PhysicsTest : protected Journal, public WorldTest {
protected:
    /// Runs frames of exactly one physics step each.
    void Steps(int count) { Frames(count, static_cast<double>(engine::Time::PHYSICS_STEP)); }

    engine::SceneObject& At(const char* name, engine::Vector2 position,
                            engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = Object(name, parent);
        object.Transform().SetPosition({position, 0.f});
        return object;
    }
    engine::CircleCollider& Circle(const char* name, engine::Vector2 position, float radius = 0.5f,
                                   bool trigger = false) {
        auto& collider = At(name, position).AddComponent<engine::CircleCollider>();
        collider.SetRadius(radius);
        collider.SetIsTrigger(trigger);
        return collider;
    }
    engine::BoxCollider& Box(const char* name, engine::Vector2 position, engine::Vector2 size,
                             bool trigger = false) {
        auto& collider = At(name, position).AddComponent<engine::BoxCollider>();
        collider.SetSize(size);
        collider.SetIsTrigger(trigger);
        return collider;
    }
    ContactJournal& Listen(engine::SceneObject& object) {
        auto& listener = object.AddComponent<ContactJournal>();
        listener.journal = &journal;
        return listener;
    }
    /// The journal's entries since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

} // namespace testing_support
