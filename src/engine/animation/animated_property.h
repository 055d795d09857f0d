// AnimatedProperties: the float properties that animation clips may key, each
// named by the type that owns it, as content registers that type, and a
// property name: "SpriteRenderer" "color.a". "Transform" names the object's own
// pose. The engine's own are added by RegisterAnimationTypes:
//
//   Transform       localPosition.x .y .z, localScale.x .y .z, localEulerAngles.x .y .z
//   SpriteRenderer  color.r .g .b .a
//   Light           intensity
//
// The game adds its components' at start-up, before content loads:
//
//   engine::AnimatedProperties::Add<Torch>("Torch", "glow", [](Torch& torch, float glow) {
//   torch.SetGlow(glow); });
//
// Clips name them as "Torch.glow"; a name that is not added is an error of the
// content file. The table is filled at start-up and never changes in play.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <engine/core/engine_object.h>
#include <engine/scene/scene_object.h>

namespace engine {

/// One keyable float: where its owner is on an object and how to write it.
struct AnimatedProperty {
    std::string component;
    std::string property;
    /// The owner on the object (the object itself for the pose), or nullptr when it has none.
    EngineObject* (*find)(SceneObject& object) = nullptr;
    std::function<void(EngineObject& owner, float value)> set;
};

namespace AnimatedProperties {

/// Makes `component.property` keyable; adding one again replaces it.
void Add(AnimatedProperty property);

/// A property of the component type C: `set(C&, float)`.
template <class C, class Setter>
void Add(std::string component, std::string property, Setter set) {
    Add(AnimatedProperty{std::move(component), std::move(property),
                         [](SceneObject& object) -> EngineObject* { return object.GetComponent<C>(); },
                         [set](EngineObject& owner, float value) { set(static_cast<C&>(owner), value); }});
}

/// A property of the object's own pose: `set(Transform&, float)`.
void AddTransform(std::string property, std::function<void(engine::Transform&, float)> set);

/// The property, or nullptr when none was added under these names.
const AnimatedProperty* Find(std::string_view component, std::string_view property);

/// The names of every property added, "Component.property", in the order added; for messages.
std::string KnownNames();

} // namespace AnimatedProperties
} // namespace engine
