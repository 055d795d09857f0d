/*
 * Builds a toss from three float tweens on one target: x runs for the whole duration, while y is
 * split into a rise and a fall that meet at the apex. InsertArc places them into a caller's
 * sequence, and MoveArc wraps it in a sequence of its own and starts that. BindToX and BindToY
 * start a single motion made by the caller, through the same per-axis setters.
 */
#include <algorithm>
#include <cmath>

#include <foundation/tween/tween_extensions.h>
#include <game/effects/flights/arc.h>

namespace game::effects::Arc {
namespace {

using foundation::TweenExtensions::SetLocalX;
using foundation::TweenExtensions::SetLocalY;
using foundation::TweenExtensions::SetWorldX;
using foundation::TweenExtensions::SetWorldY;
using Setter = void (*)(engine::SceneObject&, const float&);

} // namespace

engine::SequenceBuilder& InsertArc(engine::SequenceBuilder& sequence, float position,
                                   const engine::Ref<engine::SceneObject>& bindTo, engine::Vector2 startPos,
                                   engine::Vector2 endPos, float duration, float riseRelative,
                                   float riseHeight, engine::Ease riseEaseY, engine::Ease fallEaseY,
                                   bool relative) {
    // The space is chosen once for all three motions, so the start, the end and the rise height
    // must be given in that same space.
    const Setter setX = relative ? &SetLocalX : &SetWorldX;
    const Setter setY = relative ? &SetLocalY : &SetWorldY;
    // An end without a height falls back to the start's, so the apex stays a number.
    const float top = (std::isnan(endPos.y) ? startPos.y : std::max(startPos.y, endPos.y)) + riseHeight;
    // For y from 1 to 3, riseHeight 2, duration 0.5 and riseRelative 0.4, the apex is 5, reached
    // after 0.2 s, and the fall takes the remaining 0.3 s.
    const float riseTime = duration * riseRelative;

    sequence.Insert(position, engine::Tween(startPos.x, endPos.x, duration), bindTo, setX);
    sequence.Insert(position, engine::Tween(startPos.y, top, riseTime).Ease(riseEaseY), bindTo, setY);
    // Rise and fall write the same axis. If the fall wrote its start value at once, the object
    // would jump to the apex before the rise had played.
    sequence.Insert(
        position + riseTime,
        engine::Tween(top, endPos.y, duration * (1.f - riseRelative)).Ease(fallEaseY).WriteStartAtOnce(false),
        bindTo, setY);
    return sequence;
}

engine::TweenHandle MoveArc(const engine::Ref<engine::SceneObject>& bindTo, engine::Vector2 startPos,
                            engine::Vector2 endPos, float duration, float riseRelative, float riseHeight,
                            engine::Ease riseEaseY, engine::Ease fallEaseY, bool relative) {
    engine::SequenceBuilder sequence = engine::Sequence();
    InsertArc(sequence, 0.f, bindTo, startPos, endPos, duration, riseRelative, riseHeight, riseEaseY,
              fallEaseY, relative);
    return sequence.Start();
}

engine::TweenHandle BindToX(const engine::TweenBuilder<float>& motion,
                            const engine::Ref<engine::SceneObject>& bindTo, bool relative) {
    return motion.Bind(bindTo, relative ? &SetLocalX : &SetWorldX);
}

engine::TweenHandle BindToY(const engine::TweenBuilder<float>& motion,
                            const engine::Ref<engine::SceneObject>& bindTo, bool relative) {
    return motion.Bind(bindTo, relative ? &SetLocalY : &SetWorldY);
}

} // namespace game::effects::Arc
