/*
 * Flies item visuals onto a tower and squashes its table when they land. The public overloads go
 * through AddVisual or AddItem, which put the visual on the tower first, then through
 * FlyIntoTower, which undoes that on cancellation, to AddAnimatedInternal, which runs the flight.
 * AddAnimated and AddAnimatedUntilArrival differ only in the flag for waiting on the squash.
 * Squashes of one tower share its tableMotion, so a new one replaces the old. Tower and visual are
 * looked up again after the flight, since either can go away during it.
 */
#include <engine/core/log.h>
#include <engine/scene/transform.h>
#include <engine/tween/sequence_builder.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/towers/item_tower_extensions.h>

namespace game::effects::ItemTowerAddAnimation {
namespace {

// The tween carries x and y only; z is read back at each write so that it keeps its value.
void SetLocalScaleXY(engine::SceneObject& object, const engine::Vector2& scale) {
    const engine::Vector3 now = object.Transform().LocalScale();
    object.Transform().SetLocalScale({scale.x, scale.y, now.z});
}

/// Flies a visual that is on top of the tower already; a cancelled flight takes it out of the
/// tower and gives it back to its pool.
engine::Task<> FlyIntoTower(engine::Ref<ItemTower> tower, engine::Ref<Item> visual, engine::Vector2 start,
                            engine::Ref<const ItemFlyingAnimation> animation, bool awaitLandingCosmetic,
                            engine::CancellationToken token) {
    // The try also spans the wait for the squash. A cancellation that surfaces there takes out a
    // visual that has already landed, which fits a caller that commits only on completion.
    try {
        co_await AddAnimatedInternal(tower, visual, start, animation, awaitLandingCosmetic, token);
    } catch (const engine::OperationCanceledError&) {
        // The visual leaves the tower before it goes back to its pool, so the tower does not go on
        // listing a released item. Each step is skipped when its object is gone.
        if (ItemTower* stack = tower.TryGet())
            if (const Item* item = visual.TryGet()) stack->Remove(*item);
        if (Item* item = visual.TryGet()) item->Release();
        // Passed on so that the caller sees a cancelled add and does not commit it.
        throw;
    }
}

engine::Task<> AddVisual(engine::Ref<ItemTower> tower, engine::Ref<Item> visual,
                         engine::Ref<const ItemFlyingAnimation> animation, bool awaitLandingCosmetic,
                         engine::CancellationToken token) {
    // Has to be read before Add, which gives the visual its place on the tower; afterwards the
    // point it should fly from would be lost.
    const engine::Vector3 start = visual->Transform().Position();
    tower->Add(*visual, -1);
    co_await FlyIntoTower(tower, visual, {start.x, start.y}, animation, awaitLandingCosmetic, token);
}

engine::Task<> AddItem(engine::Ref<ItemTower> tower, model::ItemUnion item, engine::Vector2 start,
                       engine::Ref<const ItemFlyingAnimation> animation, bool awaitLandingCosmetic,
                       engine::CancellationToken token) {
    // A new visual has no earlier place to fly from, so the start comes from the caller.
    const engine::Ref<Item> visual(ItemTowerExtensions::Add(*tower, item, -1));
    co_await FlyIntoTower(tower, visual, start, animation, awaitLandingCosmetic, token);
}

} // namespace

engine::Task<> AddAnimatedUntilArrival(engine::Ref<ItemTower> tower, engine::Ref<Item> itemVisuals,
                                       engine::Ref<const ItemFlyingAnimation> animation,
                                       engine::CancellationToken token) {
    // Returns the inner coroutine's task directly. Its parameters are taken by value, so they live
    // in that coroutine's frame for as long as it runs.
    return AddVisual(tower, itemVisuals, animation, false, std::move(token));
}

engine::Task<> AddAnimatedUntilArrival(engine::Ref<ItemTower> tower, model::ItemUnion item,
                                       engine::Vector2 startPosition,
                                       engine::Ref<const ItemFlyingAnimation> animation,
                                       engine::CancellationToken token) {
    return AddItem(tower, item, startPosition, animation, false, std::move(token));
}

engine::Task<> AddAnimated(engine::Ref<ItemTower> tower, engine::Ref<Item> itemVisuals,
                           engine::Ref<const ItemFlyingAnimation> animation,
                           engine::CancellationToken token) {
    return AddVisual(tower, itemVisuals, animation, true, std::move(token));
}

engine::Task<> AddAnimated(engine::Ref<ItemTower> tower, model::ItemUnion item, engine::Vector2 startPosition,
                           engine::Ref<const ItemFlyingAnimation> animation,
                           engine::CancellationToken token) {
    return AddItem(tower, item, startPosition, animation, true, std::move(token));
}

engine::Task<> AddAnimatedInternal(engine::Ref<ItemTower> tower, engine::Ref<Item> itemVisuals,
                                   engine::Vector2 startPosition,
                                   engine::Ref<const ItemFlyingAnimation> animation,
                                   bool awaitLandingCosmetic, engine::CancellationToken token) {
    const ItemFlyingAnimation* asset = animation.TryGet();
    if (!asset) {
        constexpr std::string_view MESSAGE = "An item flight has no flight asset; the visual lands at once.";
        if (const ItemTower* stack = tower.TryGet())
            engine::Log::Warning(MESSAGE, *stack);
        else
            engine::Log::Warning(MESSAGE);
        // Leaves before the Item is disabled, so there is nothing to restore. The visual stays in
        // its slot, with neither landing sound nor squash.
        co_return;
    }
    Item& visual = itemVisuals.Get();
    visual.SetEnabled(false);
    const engine::Transform* parent = visual.Transform().Parent();
    const engine::Vector3 worldStart(startPosition, 0.f);
    // Animate works in the parent's local space, while callers give a world point. Under an
    // unrotated, unscaled parent at (2, 1), a start of (5, 4) becomes (3, 3); without a parent the
    // two spaces are the same.
    const engine::Vector3 localStart = parent ? parent->InverseTransformPoint(worldStart) : worldStart;
    co_await DishFlyingAnimationExtensions::Animate(asset->Animation(), visual, {localStart.x, localStart.y})
        .Await(token);

    // The visual may have been given back or destroyed on the way; the flight still counts as landed.
    if (Item* landed = itemVisuals.TryGet()) landed->SetEnabled(true);
    // A tower that went away during the flight has no table to squash, so the add simply
    // completes.
    ItemTower* stack = tower.TryGet();
    if (!stack) co_return;
    const engine::TweenHandle squash = StartLandingCosmetic(*stack, asset->Animation());
    if (awaitLandingCosmetic) co_await squash.Await(token);
}

engine::TweenHandle StartLandingCosmetic(ItemTower& tower,
                                         const ItemFlyingAnimation::AnimationParameters& parameters) {
    engine::SceneObject* table = tower.Table().TryGet();
    // The empty handle stands for no squash, and tableMotion stays as it was.
    if (!table) return {};
    // Cancelled before the scale is read, so the old squash no longer writes to the table and the
    // new one starts where it stopped. A table caught at 1.1 goes from 1.1 to the peak, without a
    // jump back to 1.
    tower.tableMotion.Cancel();
    const engine::Vector3 scale = table->Transform().LocalScale();
    const engine::Ref<engine::SceneObject> target(*table);
    // The second half holds back its start value, which would otherwise show the peak scale before
    // the first half had played. With durationExpand 0.1 and durationContract 0.2, the table is at
    // (1, 1) after 0.3 s, whatever scale it started from.
    tower.tableMotion = engine::Sequence()
                            .Insert(0.f,
                                    engine::Tween(engine::Vector2(scale.x, scale.y), parameters.strechToScale,
                                                  parameters.durationExpand)
                                        .Ease(parameters.easeExpand),
                                    target, &SetLocalScaleXY)
                            .Insert(parameters.durationExpand,
                                    engine::Tween(parameters.strechToScale, engine::Vector2(1.f, 1.f),
                                                  parameters.durationContract)
                                        .Ease(parameters.easeContract)
                                        .WriteStartAtOnce(false),
                                    target, &SetLocalScaleXY)
                            .Start();
    return tower.tableMotion;
}

engine::Task<> PlayLandingCosmetic(engine::Ref<ItemTower> tower,
                                   engine::Ref<const ItemFlyingAnimation> animation,
                                   engine::CancellationToken token) {
    ItemTower* stack = tower.TryGet();
    const ItemFlyingAnimation* asset = animation.TryGet();
    // Ends without a warning when either is gone, unlike a flight without its asset.
    if (!stack || !asset) co_return;
    co_await StartLandingCosmetic(*stack, asset->Animation()).Await(token);
}

} // namespace game::effects::ItemTowerAddAnimation
