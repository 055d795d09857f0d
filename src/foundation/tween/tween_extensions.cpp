/*
 * Pairs each configured tween with a setter that turns the tween's current value into one property
 * write on the target. Setters without data of their own are lambdas or member functions; the
 * others are small structs that carry an object reference, a property id or a slot number by
 * value. Flipbooks alone share state: their sprite lists sit in one table, and a setter finds its
 * list by slot and serial. A setter that returns TweenWrite can end its tween by reporting that
 * what it depends on is gone.
 */
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include <engine/core/static_state.h>
#include <engine/render/shader_ids.h>
#include <engine/render/sorting_layer.h>
#include <foundation/tween/tween_extensions.h>

namespace foundation::TweenExtensions {
namespace {

using engine::TweenWrite;

// Holds the reference object rather than its position, so that each write reads the position
// afresh. With the reference at (10, 5, 3), the value (1, 2) puts the target at (11, 7, 0), and
// the value (1, 2, 4) puts it at (11, 7, 7).
template <class V>
struct RelativePosition {
    engine::Ref<engine::SceneObject> relativeTo;

    TweenWrite operator()(engine::SceneObject& target, const V& value) const {
        const engine::SceneObject* reference = relativeTo.TryGet();
        // The target itself may still be alive here; this answer ends the tween because there is
        // no origin left to add.
        if (!reference) return TweenWrite::TargetGone;
        const engine::Vector3 origin = reference->Transform().Position();
        if constexpr (std::is_same_v<V, engine::Vector2>) {
            target.Transform().SetPosition({value.x + origin.x, value.y + origin.y, 0.f});
        } else {
            target.Transform().SetPosition(value + origin);
        }
        return TweenWrite::Written;
    }
};

// The property id is looked up once when binding, so a write does not search by name. Each write
// sets all four components, so whatever the property held in z and w is replaced by 0.
struct MaterialVector {
    int property = 0;

    void operator()(engine::Renderer& renderer, const engine::Vector2& value) const {
        renderer.MaterialInstance().SetVector(property, {value.x, value.y, 0.f, 0.f});
    }
};

/// A flipbook's sprites, kept where its setter (two numbers, as setters are small plain values)
/// finds them. A slot is taken again once its tween has ended; the end of a world empties them.
struct FlipbookFrames {
    std::vector<engine::Sprite> sprites;
    // The only sign of whether the slot is in use: BindFlipbook takes the first slot whose handle
    // is no longer active.
    engine::TweenHandle tween;
    // Goes up each time the slot is filled and must not be reset on reuse, or a setter from an
    // earlier use would match again.
    std::uint32_t serial = 0;
};

engine::Static<std::vector<FlipbookFrames>> s_flipbooks;

// Refers to its sprites by index, not by pointer, because the table moves its elements when it
// grows.
struct Flipbook {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;

    TweenWrite operator()(engine::SpriteRenderer& renderer, const std::int32_t& value) const {
        const std::vector<FlipbookFrames>& books = s_flipbooks.Get();
        // The size check covers a table that has been emptied, the serial check a slot that a
        // later flipbook has filled. In both cases the sprites of this tween no longer exist.
        if (slot >= books.size() || books[slot].serial != serial) return TweenWrite::TargetGone;
        // Must come before the cast below, which would turn -1 into a huge index that the modulo
        // then maps to some sprite.
        if (value < 0) throw engine::IndexOutOfRangeError();
        const std::vector<engine::Sprite>& sprites = books[slot].sprites;
        // The modulo needs a list that is not empty, which BindFlipbook ensures. With 8 sprites,
        // value 7 shows the last one, 8 the first again and 11 the one at index 3.
        renderer.SetSprite(sprites[static_cast<std::size_t>(value) % sprites.size()]);
        return TweenWrite::Written;
    }
};

} // namespace

engine::TweenHandle BindToLocalScale(const engine::TweenBuilder<float>& tween,
                                     const engine::Ref<engine::SceneObject>& target) {
    return tween.Bind(target, [](engine::SceneObject& object, const float& value) {
        object.Transform().SetLocalScale({value, value, value});
    });
}

// SetAlpha is overloaded and takes the value first, so the lambda both picks the overload and puts
// the arguments in a setter's order.
engine::TweenHandle BindToAlpha(const engine::TweenBuilder<float>& tween,
                                const engine::Ref<engine::SpriteRenderer>& target) {
    return tween.Bind(
        target, [](engine::SpriteRenderer& renderer, const float& value) { SetAlpha(value, renderer); });
}

engine::TweenHandle BindToAlpha(const engine::TweenBuilder<float>& tween,
                                const engine::Ref<engine::Graphic>& target) {
    return tween.Bind(target, [](engine::Graphic& graphic, const float& value) { SetAlpha(value, graphic); });
}

engine::TweenHandle BindToSortingLayer(const engine::TweenBuilder<std::int32_t>& tween,
                                       const engine::Ref<engine::SpriteRenderer>& target) {
    return tween.Bind(target, [](engine::SpriteRenderer& renderer, const std::int32_t& value) {
        SetRenderLayer(value, renderer);
    });
}

engine::TweenHandle BindToMaterialVector(const engine::TweenBuilder<engine::Vector2>& tween,
                                         const engine::Ref<engine::Renderer>& target,
                                         std::string_view property) {
    return tween.Bind(target, MaterialVector{engine::ShaderIds::Property(property)});
}

engine::TweenHandle BindToFoV(const engine::TweenBuilder<float>& tween,
                              const engine::Ref<engine::Camera>& target) {
    // Checked before Bind, so no tween has been started when the error reaches the caller.
    Error::IsNull(target);
    return tween.Bind(target, &engine::Camera::SetOrthographicSize);
}

engine::TweenHandle BindToValue(const engine::TweenBuilder<float>& tween,
                                const engine::Ref<engine::Slider>& target) {
    Error::IsNull(target);
    return tween.Bind(target, &engine::Slider::SetValue);
}

engine::TweenHandle BindToPositionRelative(const engine::TweenBuilder<engine::Vector2>& tween,
                                           const engine::Ref<engine::SceneObject>& target,
                                           const engine::Ref<engine::SceneObject>& relativeTo) {
    return tween.Bind(target, RelativePosition<engine::Vector2>{relativeTo});
}

engine::TweenHandle BindToPositionRelative(const engine::TweenBuilder<engine::Vector3>& tween,
                                           const engine::Ref<engine::SceneObject>& target,
                                           const engine::Ref<engine::SceneObject>& relativeTo) {
    return tween.Bind(target, RelativePosition<engine::Vector3>{relativeTo});
}

engine::TweenHandle BindFlipbook(const engine::TweenBuilder<std::int32_t>& tween,
                                 const engine::Ref<engine::SpriteRenderer>& target,
                                 std::span<const engine::Sprite> sprites) {
    // Refused before the table is touched; the setter divides by the number of sprites.
    if (sprites.empty()) throw engine::ArgumentError("A flipbook needs at least one sprite.");
    std::vector<FlipbookFrames>& books = s_flipbooks.Get();
    // The table grows only when every slot has a running tween, so one-off flipbooks started one
    // after another share a slot.
    auto book = std::find_if(books.begin(), books.end(),
                             [](const FlipbookFrames& used) { return !used.tween.IsActive(); });
    // Growing may move the table and invalidate the old iterator, hence the new one from emplace.
    if (book == books.end()) book = books.emplace(books.end());
    const auto slot = static_cast<std::uint32_t>(book - books.begin());
    book->sprites.assign(sprites.begin(), sprites.end());
    book->tween = {};
    // A setter left over from the slot's earlier use stops matching from here on. The first use of
    // a slot has serial 1.
    const std::uint32_t serial = ++book->serial;
    // Binding writes the first sprite at once, through the slot filled above.
    const engine::TweenHandle handle = tween.Bind(target, Flipbook{slot, serial});
    // From here on the slot counts as taken, until this tween ends.
    books[slot].tween = handle;
    return handle;
}

// The position is read back at each write, so a tween on x and another on y can run on one object
// without undoing each other's axis.
void SetWorldX(engine::SceneObject& object, const float& x) {
    engine::Vector3 position = object.Transform().Position();
    position.x = x;
    object.Transform().SetPosition(position);
}

void SetWorldY(engine::SceneObject& object, const float& y) {
    engine::Vector3 position = object.Transform().Position();
    position.y = y;
    object.Transform().SetPosition(position);
}

// Works in the parent's space: under an unrotated, unscaled parent at x 10, a local x of 2 is a
// world x of 12.
void SetLocalX(engine::SceneObject& object, const float& x) {
    engine::Vector3 position = object.Transform().LocalPosition();
    position.x = x;
    object.Transform().SetLocalPosition(position);
}

void SetLocalY(engine::SceneObject& object, const float& y) {
    engine::Vector3 position = object.Transform().LocalPosition();
    position.y = y;
    object.Transform().SetLocalPosition(position);
}

// The alpha is not clamped here, so an overshooting ease hands values above 1 or below 0 on to
// SetColor.
void SetAlpha(float alpha, engine::SpriteRenderer& renderer) {
    engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

void SetAlpha(float alpha, engine::Graphic& graphic) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

void SetRenderLayer(std::int32_t layer, engine::SpriteRenderer& renderer) {
    // The layer is looked up first, so when the index raises, the renderer keeps the layer it had.
    renderer.SetSortingLayer(engine::SortingLayer::AtIndex(layer));
}

// From 2 to 5 this gives 2 up to and including progress 0.5, and 5 from just above it. An ease
// that swings back below one half switches back to the start value.
std::int32_t StepAdapter(const std::int32_t& start, const std::int32_t& end, float progress) {
    return progress <= 0.5f ? start : end;
}

// From {0, 10} to {4, 20}, progress 0.5 gives {2, 15} and progress 1.1 gives {4.4, 21}.
MinMax MinMaxMotionAdapter(const MinMax& start, const MinMax& end, float progress) {
    return {start.min + (end.min - start.min) * progress, start.max + (end.max - start.max) * progress};
}

engine::TweenBuilder<MinMax> Create(MinMax from, MinMax to, float duration) {
    return engine::Tween(from, to, duration, &MinMaxMotionAdapter);
}

} // namespace foundation::TweenExtensions
