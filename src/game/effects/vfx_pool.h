// VFXPool: the scene's one pool of effects, one inactive set per effect template.
//
//   const VFXPool::Handle sparks = (*VFXPool::Instance())[_sparksTemplate];   // once
//   VFX& effect = sparks.Get(position);                                       // every hit
//
// Resolve a template's handle once (when the user is made, or on first use) and
// keep it: the lookup makes the template's pool on its first use, and a get
// reuses a waiting instance before it makes a new one. The pool created last is
// the Instance, without a duplicate test; it reads as none before any pool
// exists and after the latest one is gone.
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/pooling/multi_pool.h>
#include <game/effects/vfx.h>

namespace game::effects {

class VFXPool final : public foundation::MultiPool<VFX> {
public:
    static VFXPool* Instance() noexcept { return s_instance.Get().TryGet(); }

    using MultiPool::operator[];
    /// The pool of a template of one kind of effect.
    template <std::derived_from<VFX> T>
        requires(!std::same_as<T, VFX>)
    Handle operator[](const engine::TemplateRef<T>& source) {
        return MultiPool::operator[](AsEffectTemplate(source));
    }

protected:
    void OnCreate() override {
        MultiPool::OnCreate();
        s_instance = engine::Ref<VFXPool>(this);
    }

private:
    inline static engine::Static<engine::Ref<VFXPool>> s_instance;
};

} // namespace game::effects
