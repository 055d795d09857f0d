/*
 * Runs an enemy's life from spawn through damage to death and back to its pool. ResetProperties
 * starts a life; TakeDamage lowers the health and calls Kill, which leads through Die to DieAsync,
 * where the death events are raised and the enemy is released after a delay. One cancellation
 * source per life ties that delay to the life that began it. Being enabled stands for being alive:
 * enabling registers the enemy with the manager and the collider lookup, disabling removes it.
 * Under soft pooling the object stays active and its components are switched off instead, from a
 * snapshot of their enabled states.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/render/renderer.h>
#include <engine/tasks/waits.h>
#include <foundation/math/approximately.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/feedback/bind_damageable_feedbacks.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/room/boss_chest_drop_feedback.h>

namespace game::combat {

namespace {

/// The zero vector for lengths of 0.00001 or less.
engine::Vector2 NormalizedOrZero(engine::Vector2 direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    return length > 0.00001f ? direction / length : engine::Vector2(0.f);
}

void StopBody(engine::RigidBody* body) {
    if (body) body->SetVelocity(engine::Vector2(0.f));
}

} // namespace

void BasicEnemy::Describe(engine::Schema<BasicEnemy>& schema) {
    schema.Field("Data", &BasicEnemy::_data);
    schema.Field("_timeToWaitBeforeDeathEventIsCalled", &BasicEnemy::_timeToWaitBeforeDeathEventIsCalled)
        .AtLeast(0.f);
    schema.Field("_useSoftPooling", &BasicEnemy::_useSoftPooling);
    schema.Field("_rb", &BasicEnemy::_rb);
    schema.Field("Collider", &BasicEnemy::_collider);
    schema.Field("MaxHealth", &BasicEnemy::_maxHealth);
}

// --- Damage ---

bool BasicEnemy::IsHazardProof(const engine::Transform* damageSource) const {
    // Both halves must hold: this enemy belongs to the boss chest, and the source sits on or under
    // a hazard. A null source is never hazard proof, so such damage goes through.
    return damageSource && dungeon::BossChestDropFeedback::IsOnOrAbove(*this) &&
           damageSource->Object().GetComponentInParent<dungeon::Hazard>(engine::Include::Inactive) != nullptr;
}

void BasicEnemy::TakeDamage(float amount, engine::Transform* damageSource, bool isCritical) {
    // An enemy at 0 is already dying, so later hits raise no further events.
    if (_hp <= 0.f) return;
    // The boss chest is broken by the cook alone: nothing a hazard does can hurt it.
    if (IsHazardProof(damageSource)) return;
    const float old = _hp;
    // A negative amount counts as 0 and cannot heal. With 3 health, a hit of 5 leaves 0, yet the
    // event below still carries the full 5 as its amount.
    _hp = std::max(0.f, old - std::max(0.f, amount));
    if (!foundation::Approximately(_hp, old)) {
        _damageTaken.Raise(DamageTakenEvent(old, _hp, _maxHealth, amount, isCritical));
        _healthChanged.Raise(_hp, _maxHealth);
        _lastDamageTime = engine::Time::GameTime();
    }
    Kill();
}

void BasicEnemy::TakeKnockback(float amount, engine::Vector2 direction) {
    // Without data the push is taken unscaled; a coefficient of 0 makes an enemy immovable,
    // because the force test below then returns.
    const float coefficient = _data ? _data->knockbackCoefficient : 1.f;
    const float force = coefficient * amount;
    if (!(force > 0.f)) return;
    if (engine::RigidBody* body = _rb.TryGet())
        body->AddForce(force * NormalizedOrZero(direction), engine::ForceMode::Impulse);
}

void BasicEnemy::Kill() {
    // Die disables the enemy, so the Enabled test keeps one life from dying twice.
    if (_hp <= 0.f && Enabled()) Die();
}

void BasicEnemy::Die() {
    // Out of the alive set and the collider lookup before anyone hears of the death.
    SetEnabled(false);
    _aboutToDie.Raise();
    DieAsync(DestructionToken()).Forget();
}

engine::Task<> BasicEnemy::DieAsync(engine::CancellationToken cancellationToken) {
    // Linked to this life's source, so that a respawn, a soft despawn or a cleanup ends the death.
    engine::CancellationTokenSource linked =
        _deathCancellationTokenSource ? engine::CancellationTokenSource::CreateLinked(
                                            {cancellationToken, _deathCancellationTokenSource->Token()})
                                      : engine::CancellationTokenSource::CreateLinked({cancellationToken});
    const engine::CancellationToken token = linked.Token();
    // Cancellation is turned into a normal return here, so the check below can dispose the linked
    // source before leaving.
    co_await engine::Delay(_timeToWaitBeforeDeathEventIsCalled, token).SuppressCancellationThrow();
    if (token.IsCancellationRequested()) {
        linked.Dispose();
        co_return;
    }
    // Listeners are told before the release, while the enemy has not yet gone back to its pool.
    _onDeath.Raise(*this);
    OnDeathStatic.Raise(*this);
    foundation::PoolableExtensions::Release(*this);
    linked.Dispose();
}

// --- Spawning and pooling ---

void BasicEnemy::ResetProperties(const EnemyData* defaultData, float maxHealth) {
    // Done before anything else is reset, so the snapshot exists before the first soft despawn
    // switches components off.
    if (defaultData && defaultData->UseSoftPooling() && !_useSoftPooling) EnableSoftPooling();

    // Cancelling before the replacement makes a death still waiting from the previous life end
    // without raising its events on the new one.
    if (_deathCancellationTokenSource) {
        _deathCancellationTokenSource->Cancel();
        _deathCancellationTokenSource->Dispose();
    }
    _deathCancellationTokenSource.emplace();

    ++_life;
    _data = defaultData;
    _maxHealth = maxHealth;
    // At least 1, since TakeDamage ignores an enemy at 0. The health is set before enabling, so
    // the enemy is never registered with its old, spent health.
    _hp = std::max(1.f, maxHealth);
    SetEnabled(true);
    _healthChanged.Raise(_hp, _maxHealth);
    _lastLockOnTime = 0.f;
    _lastDamageTime = 0.f;
    StopBody(_rb.TryGet());
    _onSpawn.Raise();

    // Covers an enemy that was already enabled; Register skips what is already registered, so a
    // repeat adds no second entry.
    if (_useSoftPooling) Register();
    _poolSpawned.Raise();
}

void BasicEnemy::ReleaseForDungeonCleanup() {
    // Comes before the release, so a death in progress cannot announce itself or release the enemy
    // a second time.
    foundation::TryCancel(_deathCancellationTokenSource);
    std::vector<BindDamageableFeedbacks*> binders;
    Object().GetComponentsInChildren(binders, engine::Include::Inactive);
    for (BindDamageableFeedbacks* binder : binders)
        binder->ResetVisualStateForDungeonCleanup();
    foundation::PoolableExtensions::Release(*this);
}

bool BasicEnemy::IsActive() const {
    return _useSoftPooling ? !_isSoftPooledInactive : Object().ActiveSelf();
}

void BasicEnemy::SetIsActive(bool active) {
    if (!_useSoftPooling) {
        Object().SetActive(active);
        return;
    }
    if (active) {
        if (!Object().ActiveSelf()) Object().SetActive(true);
        _isSoftPooledInactive = false;
        // The enemy itself is not in the snapshot: it comes back to life in ResetProperties.
        SetSoftPoolRuntimeState(true);
        return;
    }
    // Remembered before the flag is set, so despawning twice raises the despawn event once.
    const bool wasInactive = _isSoftPooledInactive;
    _isSoftPooledInactive = true;
    foundation::TryCancel(_deathCancellationTokenSource);
    // Clears the registration flags, so the OnDisable that follows from SetEnabled below finds
    // nothing left to remove.
    Unregister();
    StopBody(_rb.TryGet());
    SetSoftPoolRuntimeState(false);
    SetEnabled(false);
    if (!wasInactive) _poolDespawned.Raise();
}

void BasicEnemy::EnableSoftPooling() {
    _useSoftPooling = true;
    if (!_softPoolStateCached) TakeSoftPoolSnapshot();
}

// --- Lifecycle ---

void BasicEnemy::OnCreate() {
    if (_useSoftPooling) TakeSoftPoolSnapshot();
    _hp = std::max(1.f, _maxHealth);
    _healthChanged.Raise(_hp, _maxHealth);
}

void BasicEnemy::OnEnable() {
    if (!_deathCancellationTokenSource) _deathCancellationTokenSource.emplace();
    // While soft pooled the enemy must stay out of the manager and the lookup, even if its
    // component is enabled.
    if (!_isSoftPooledInactive) Register();
}

void BasicEnemy::OnDisable() {
    Unregister();
}

void BasicEnemy::OnDestroy() {
    if (_deathCancellationTokenSource) {
        _deathCancellationTokenSource->Cancel();
        _deathCancellationTokenSource->Dispose();
        _deathCancellationTokenSource.reset();
    }
}

// The two registrations have separate flags, each set only on success. If a manager, lookup or
// collider is absent now, a later call can still make up that half without repeating the other.
void BasicEnemy::Register() {
    if (EnemyManager* manager = EnemyManager::Instance(); manager && !_registeredWithEnemyManager)
        _registeredWithEnemyManager = manager->AddEnemy(*this);
    ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    engine::Collider* collider = _collider.TryGet();
    if (lookup && collider && !_registeredWithColliderLookup) {
        _registeredWithColliderLookup = lookup->TryRegisterCollider(*collider, *this);
        if (_registeredWithColliderLookup) _registeredCollider = collider;
    }
}

void BasicEnemy::Unregister() {
    if (_registeredWithEnemyManager) {
        if (EnemyManager* manager = EnemyManager::Instance()) manager->RemoveEnemy(*this);
    }
    if (_registeredWithColliderLookup) {
        // Only the entry this enemy made: the collider may have been swapped since.
        ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
        if (engine::Collider* collider = _registeredCollider.TryGet(); lookup && collider)
            lookup->UnregisterCollider(*collider);
    }
    // Cleared even when the manager or lookup is gone, so the next Register starts afresh.
    _registeredWithEnemyManager = false;
    _registeredWithColliderLookup = false;
    _registeredCollider.Reset();
}

// --- Soft pooling ---

namespace {

// Fills two parallel lists: states[i] belongs to refs[i], and Switch relies on that order.
template <class T>
void Snapshot(const std::vector<T*>& found, std::vector<engine::Ref<T>>& refs, std::vector<bool>& states) {
    refs.clear();
    states.clear();
    for (T* component : found) {
        refs.emplace_back(component);
        states.push_back(component->Enabled());
    }
}

// Restores rather than enables: with states true and false, switching on gives true and false
// again, and switching off gives false for both. A reference that no longer resolves is skipped.
template <class T>
void Switch(const std::vector<engine::Ref<T>>& refs, const std::vector<bool>& states, bool active) {
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (T* component = refs[i].TryGet()) component->SetEnabled(active && states[i]);
    }
}

} // namespace

void BasicEnemy::TakeSoftPoolSnapshot() {
    const engine::Include all = engine::Include::Inactive;
    std::vector<engine::Renderer*> renderers;
    Object().GetComponentsInChildren(renderers, all);
    Snapshot(renderers, _softPoolRenderers, _softPoolRendererStates);

    std::vector<engine::Collider*> colliders;
    Object().GetComponentsInChildren(colliders, all);
    Snapshot(colliders, _softPoolColliders, _softPoolColliderStates);

    // The behaviours: every other component but the enemy itself and the body, whose part is
    // its simulation flag.
    std::vector<engine::Component*> components;
    Object().GetComponentsInChildren(components, all);
    // Renderers and colliders have their own lists. The enemy is left out because its enabled
    // state means being alive, which ResetProperties and Die control.
    std::erase_if(components, [this](const engine::Component* component) {
        return component == this || dynamic_cast<const engine::Renderer*>(component) ||
               dynamic_cast<const engine::Collider*>(component) ||
               dynamic_cast<const engine::RigidBody*>(component);
    });
    Snapshot(components, _softPoolBehaviours, _softPoolBehaviourStates);

    const engine::RigidBody* body = _rb.TryGet();
    // Without a body the value is only a placeholder, as the simulation flag is then never
    // applied.
    _initialRigidbodySimulated = body ? body->Simulated() : true;
    _softPoolStateCached = true;
}

void BasicEnemy::SetSoftPoolRuntimeState(bool active) {
    // The snapshot has to precede the first switch; taken afterwards it would record the
    // components as off and they would never come back on.
    if (!_softPoolStateCached) TakeSoftPoolSnapshot();
    Switch(_softPoolRenderers, _softPoolRendererStates, active);
    Switch(_softPoolColliders, _softPoolColliderStates, active);
    Switch(_softPoolBehaviours, _softPoolBehaviourStates, active);
    if (engine::RigidBody* body = _rb.TryGet()) body->SetSimulated(active && _initialRigidbodySimulated);
}

} // namespace game::combat
