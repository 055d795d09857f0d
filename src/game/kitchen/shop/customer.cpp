/*
 * Moves a shop customer with tweens of its local (x, y) and keeps its animator and carried dish in
 * step. A walk waits, takes the walking pose, runs its tween and drops the pose at the end. A dish
 * becomes a child of the customer while carried and is given back at once, or a frame later when
 * the customer is hidden from within its own disable step. Both tween handles are kept, so that a
 * new move or a disable can cancel the running one.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include <engine/animation/animator.h>
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <game/effects/items/item.h>
#include <game/kitchen/shop/customer.h>

namespace game::kitchen {

namespace {

engine::Vector2 LocalXY(const engine::Transform& transform) {
    const engine::Vector3 position = transform.LocalPosition();
    return {position.x, position.y};
}

void SetLocalXY(engine::SceneObject& object, const engine::Vector2& xy) {
    // The z is read back and kept, so a tween never changes the depth.
    const engine::Vector3 position = object.Transform().LocalPosition();
    object.Transform().SetLocalPosition({xy.x, xy.y, position.z});
}

} // namespace

void Customer::Describe(engine::Schema<Customer>& schema) {
    schema.Field("_animator", &Customer::_animator);
    schema.Field("_speed", &Customer::_speed);
    schema.Field("_reactionTime", &Customer::_reactionTime).AtLeast(0.f);
    schema.Field("_walkEase", &Customer::_walkEase);
    schema.Field("_dishCarryOffset", &Customer::_dishCarryOffset);
    schema.Field("_dishCarryDuration", &Customer::_dishCarryDuration).AtLeast(0.f);
    schema.Field("_dishCarryEase", &Customer::_dishCarryEase);
}

bool Customer::IsActive() const noexcept {
    return Object().ActiveSelf();
}

void Customer::SetIsActive(bool active) {
    if (active == Object().ActiveSelf()) return;
    // The dish is let go before the object turns off, since as a child it would go inactive
    // together with its carrier.
    if (!active && _carriedDish.IsAlive()) {
        if (_isDisabling) {
            ReleaseCarriedDishDeferred();
        } else {
            ReleaseCarriedDish();
        }
    }
    Object().SetActive(active);
}

void Customer::OnCreate() {
    // Worked out before any use: the pool may walk a customer before its start.
    _movementSpeedHash = engine::Animator::StringToHash(MOVEMENT_SPEED);
    _happyHash = engine::Animator::StringToHash(HAPPY);
}

void Customer::OnStart() {
    if (engine::Animator* animator = _animator.TryGet()) animator->SetKeepStateOnDisable(false);
}

void Customer::OnDisable() {
    // The flag is up only during the two cancels, so SetIsActive sees it only when called from
    // inside them and then defers the release.
    _isDisabling = true;
    _currentMovemet.Cancel();
    _carryDish.Cancel();
    _isDisabling = false;
}

void Customer::SetMovementSpeed(float speed) {
    if (engine::Animator* animator = _animator.TryGet())
        animator->SetFloat(_movementSpeedHash, speed, MOVEMENT_SPEED);
}

void Customer::GetAdjustedDurationAndDelay(float& duration, float& delay, float maximumDuration) {
    // Both parts shrink by the same ratio: a walk of 3 and a delay of 1 within 2 become 1.5 and
    // 0.5. When the sum fits, the minimums leave both unchanged. A sum of 0 returns before the
    // division.
    const float total = duration + delay;
    if (!(total > 0.f)) return;
    const float share = duration / total;
    duration = std::min(duration, share * maximumDuration);
    delay = std::min(delay, (1.f - share) * maximumDuration);
}

engine::Task<> Customer::WalkToDelayed(engine::Vector2 target, float delayMultiplier, float maximumDuration,
                                       engine::CancellationToken token) {
    const engine::Vector2 start = LocalXY(Transform());
    // A speed of 0 or below gives a walk without duration rather than a division by zero.
    float walk = _speed > 0.f ? std::hypot(target.x - start.x, target.y - start.y) / _speed : 0.f;
    float delay = _reactionTime;
    GetAdjustedDurationAndDelay(walk, delay, maximumDuration);
    // Applied after the fit, so multipliers up to 1 keep the whole walk within the budget, and 0
    // starts it at once.
    delay *= delayMultiplier;
    if (delay > 0.f) co_await engine::Delay(delay, engine::ResumePoint::BeforeLateUpdate, token);

    SetMovementSpeed(1.f);
    // The start is read again because the customer may have moved during the wait; the duration
    // stays as first worked out.
    const engine::TweenHandle motion = WalkTo(target, LocalXY(Transform()), walk);
    const std::uint32_t walkNumber = _walkCount;
    co_await motion.Await();
    // A newer walk has taken over: stopping here would make it glide.
    if (walkNumber == _walkCount) SetMovementSpeed(0.f);
}

engine::TweenHandle Customer::WalkTo(engine::Vector2 target, engine::Vector2 start, float duration) {
    _currentMovemet.Cancel();
    ++_walkCount;
    _currentMovemet = engine::Tween(start, target, duration)
                          .Ease(_walkEase)
                          .Time(engine::TweenTime::BeforeLateUpdate)
                          .Bind(engine::Ref<engine::SceneObject>(Object()), SetLocalXY);
    return _currentMovemet;
}

engine::TweenHandle Customer::CarryDish(effects::Item& dish) {
    if (_carriedDish.IsAlive()) ReleaseCarriedDish();
    _carriedDish = engine::Ref<effects::Item>(dish);
    // Parenting comes before the tween, whose start is read in the customer's local space like the
    // offset it ends at.
    dish.Object().SetParent(&Object(), true);
    if (engine::Animator* animator = _animator.TryGet()) animator->SetBool(_happyHash, true, HAPPY);
    _carryDish.Cancel();
    _carryDish = engine::Tween(LocalXY(dish.Transform()), _dishCarryOffset, _dishCarryDuration)
                     .Ease(_dishCarryEase)
                     .Time(engine::TweenTime::BeforeLateUpdate)
                     .Link(*this, engine::TweenLink::CompleteOnDestroy)
                     .Bind(engine::Ref<engine::SceneObject>(dish.Object()), SetLocalXY);
    return _carryDish;
}

void Customer::ReleaseCarriedDish() {
    // The field is emptied before the release, so a repeated call finds nothing to give back.
    const engine::Ref<effects::Item> dish = std::exchange(_carriedDish, {});
    if (effects::Item* item = dish.TryGet()) item->Release();
}

void Customer::ReleaseCarriedDishDeferred() {
    // One wait is enough; the routine lowers the flag when it resumes.
    if (_isReleaseCarriedDishDeferred) return;
    _isReleaseCarriedDishDeferred = true;
    ReleaseCarriedDishAfterFrame(_carriedDish).Forget();
}

engine::Task<> Customer::ReleaseCarriedDishAfterFrame(engine::Ref<effects::Item> dish) {
    // Re-parenting and hiding wait until the engine's disable step is over; a destroyed customer
    // ends this wait quietly with its own frame.
    co_await engine::NextFrame(engine::ResumePoint::AfterLateUpdate);
    _isReleaseCarriedDishDeferred = false;
    // Only the dish that was being let go: a dish taken since then stays.
    if (_carriedDish.IsAlive() && _carriedDish == dish) ReleaseCarriedDish();
}

engine::Vector2 CustomerExtensions::GetDishCarryPosition(const Customer& customer) {
    const engine::Vector3 position = customer.Transform().Position();
    // Agrees with the end point of CarryDish as long as the customer and its parents are neither
    // scaled nor rotated.
    return engine::Vector2(position.x, position.y) + customer.DishCarryOffset();
}

} // namespace game::kitchen
