// The engine-object interfaces: what the game's own interfaces (something
// damageable, a pickup, a view) extend, so that a reference of such a type
// reaches the component behind it without a cast:
//
//   class IDamageable : public virtual foundation::IScriptBehaviour {
//   public:
//       virtual void Damage(float amount) = 0;
//   };
//
//   class Chest final : public engine::Component, public IDamageable {
//   public:
//       engine::Component& AsComponent() noexcept override { return *this; }
//       const engine::Component& AsComponent() const noexcept override { return *this; }
//       void Damage(float amount) override;
//   };
//
//   if (target.AsComponent().IsActiveAndEnabled()) target.Damage(3.f);
//   engine::Transform& where = target.AsComponent().Transform();
//
// Everything else is the component's own: its object and transform, its name
// and identity, the searches around it, its enabled flags, its destruction
// token. The interfaces name no operation of their own, so a class that is
// both a component and one of them never meets two members of one name. Game
// interfaces extend these virtually, so that a component may implement
// several of them and still be one component.
#pragma once

#include <engine/core/engine_object.h>
#include <engine/scene/component.h>

namespace foundation {

/// Reaches the engine object behind an interface.
class IEngineObject {
public:
    virtual ~IEngineObject() = default;
    virtual engine::EngineObject& AsEngineObject() noexcept = 0;
    virtual const engine::EngineObject& AsEngineObject() const noexcept = 0;
};

/// Reaches the component behind an interface: a component implements AsComponent once.
class IComponent : public virtual IEngineObject {
public:
    virtual engine::Component& AsComponent() noexcept = 0;
    virtual const engine::Component& AsComponent() const noexcept = 0;

    engine::EngineObject& AsEngineObject() noexcept final { return AsComponent(); }
    const engine::EngineObject& AsEngineObject() const noexcept final { return AsComponent(); }
};

/// A component that can be enabled and disabled (every engine component can).
class IBehaviour : public virtual IComponent {};

/// A component of the game's own code, with its destruction token (every engine component has
/// one).
class IScriptBehaviour : public virtual IBehaviour {};

} // namespace foundation
