// EnemyHealthBar: the small bar with the remaining health that an enemy shows
// from its first hit that does not kill it. Bars come from the scene's
// EnemyHealthBarPool; setting View binds one to its enemy: it follows the
// enemy's first child (its visual root) or, without children, the enemy
// itself, and redraws on every change of health. A bar goes back to the pool
// when its enemy's health reaches 0, when the point it follows is gone, and at
// every room change and run end (also while it waits in the pool).
//
//   EnemyHealthBar* bar = nullptr;
//   if (EnemyHealthBarPoolExtensions::TryGet(*EnemyHealthBarPool::Instance(), bar)) bar->SetView(&enemy);
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <foundation/pooling/multi_pool.h>
#include <foundation/pooling/pool_handle.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
class Slider;
class Text;
class Transform;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class EnemyHealthBar final : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = 100; ///< After the enemies have moved.

    static void Describe(engine::Schema<EnemyHealthBar>& schema);

    foundation::PoolHandle<EnemyHealthBar>& Pool() noexcept { return _handle; }
    bool IsActive() const noexcept { return Object().ActiveSelf(); }
    void SetIsActive(bool active) { Object().SetActive(active); }

    combat::IDamageable* View() const { return _target.TryGet(); }
    /// Binds the bar to the enemy (none: unbinds and disables it).
    void SetView(combat::IDamageable* target);
    /// The fill is current / max and the label the current health rounded (1K); released at 0.
    void UpdateBar(float current, float max);
    /// Back to the pool; a bar already there stays there.
    void Release();

protected:
    void OnCreate() override;
    void OnDisable() override { ClearTarget(); }
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void ClearTarget();
    void OnDamageTaken(const combat::DamageTakenEvent& hit);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _text;
    engine::Ref<combat::IDamageable> _target;
    engine::Ref<engine::SceneObject> _follow;
    foundation::PoolHandle<EnemyHealthBar> _handle;
};

/// The scene's pool of health bars; the one created last is the Instance. Its template is its
/// first pool.
class EnemyHealthBarPool final : public foundation::MultiPool<EnemyHealthBar> {
public:
    static void Describe(engine::Schema<EnemyHealthBarPool>& schema);

    static EnemyHealthBarPool* Instance() noexcept { return s_instance.Get().TryGet(); }

protected:
    void OnCreate() override;

private:
    engine::TemplateRef<EnemyHealthBar> _template;

    inline static engine::Static<engine::Ref<EnemyHealthBarPool>> s_instance;
};

namespace EnemyHealthBarPoolExtensions {
/// A bar at the origin from the pool's first template; false (and none) while the pool is
/// disabled or has no template.
bool TryGet(EnemyHealthBarPool& pool, EnemyHealthBar*& bar);
} // namespace EnemyHealthBarPoolExtensions

} // namespace game::ui
