// VFX: the base of every pooled one-shot effect (impacts, telegraphs, puffs,
// sparks, beams, click marks). Effects are never made and destroyed one by one:
// the scene's VFXPool keeps an inactive set for each effect template, hands
// instances out at a pose and takes them back.
//
// An effect is "active" while its own object is (its parents do not count);
// activating it enables its components, which is what starts it, so the pool
// places an effect before it activates it. Particle and animated effects give
// themselves back when they have finished; a sprite effect is given back by
// whoever uses it.
#pragma once

#include <concepts>

#include <engine/content/template.h>
#include <engine/scene/component.h>
#include <foundation/pooling/pool_handle.h>

namespace game::effects {

class VFX : public engine::Component {
public:
    /// The pool that made this instance; the pool writes it once, right after the instance
    /// is made, and nothing changes it afterwards.
    foundation::PoolHandle<VFX>& Pool() noexcept { return _pool; }
    /// The own active flag of the effect's object.
    bool IsActive() const noexcept { return Object().ActiveSelf(); }
    void SetIsActive(bool active) { Object().SetActive(active); }

    /// Gives the effect back to its pool. Allowed at any time and twice; nothing happens when
    /// the effect or its pool is gone.
    void Release();

protected:
    VFX() = default;

private:
    foundation::PoolHandle<VFX> _pool;
};

/// The template of a kind of effect, seen as a template of any effect (what the pool keys by).
template <std::derived_from<VFX> T>
engine::TemplateRef<VFX> AsEffectTemplate(const engine::TemplateRef<T>& source) {
    if (const engine::Template* found = source.TryGet()) return engine::TemplateRef<VFX>(*found);
    return {};
}

} // namespace game::effects
