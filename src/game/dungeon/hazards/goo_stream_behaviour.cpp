/*
 * Runs one goo stream from its appearance to its release: it grows along local x, lingers, then
 * either narrows away or retracts toward its far end. OnEnable starts Behavior, which measures the
 * length once; Animation then runs a tween sequence beside five timed tasks that switch pieces on
 * and off and inform the sewer light. The sequence and the tasks derive their times from the same
 * three durations and must stay in step. SetSize lays out the pieces and the collider from the
 * bases captured in OnCreate. Disabling the component cancels the token they share.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <engine/tasks/when_all.h>
#include <engine/tween/sequence_builder.h>
#include <engine/tween/tween_builder.h>
#include <foundation/math/approximately.h>
#include <foundation/tween/tween_extensions.h>
#include <game/dungeon/hazards/goo_stream_behaviour.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

namespace {

/// Whole frames along a tween from one frame number to another.
std::int32_t FrameAdapter(const std::int32_t& from, const std::int32_t& to, float progress) {
    // Halves round to even under the default rounding mode: from 0 to 5 at progress 0.5 gives 2.5,
    // hence frame 2.
    return from + static_cast<std::int32_t>(std::nearbyint(static_cast<float>(to - from) * progress));
}

// Frame numbers past the end wrap, so a short list loops: frame 7 of 3 sprites is sprite 1. An
// empty list or a negative frame gives null, and ShowFrame then leaves the current sprite in
// place.
const engine::Sprite* Frame(const std::vector<engine::Sprite>& sprites, std::int32_t frame) {
    if (sprites.empty() || frame < 0) return nullptr;
    return &sprites[static_cast<std::size_t>(frame) % sprites.size()];
}

void ShowFrame(const engine::Ref<engine::SpriteRenderer>& renderer,
               const std::vector<engine::Sprite>& sprites, std::int32_t frame) {
    engine::SpriteRenderer* shown = renderer.TryGet();
    const engine::Sprite* sprite = Frame(sprites, frame);
    if (shown && sprite) shown->SetSprite(*sprite);
}

engine::Transform* PieceTransform(const engine::Ref<engine::SpriteRenderer>& piece) {
    engine::SpriteRenderer* renderer = piece.TryGet();
    return renderer ? &renderer->Transform() : nullptr;
}

} // namespace

void GooStreamBehaviour::Describe(engine::Schema<GooStreamBehaviour>& schema) {
    schema.Field("_hazard", &GooStreamBehaviour::_hazard).Required();
    schema.Field("_collider", &GooStreamBehaviour::_collider).Required();
    schema.Field("_startSprites", &GooStreamBehaviour::_startSprites);
    schema.Field("_endSprites", &GooStreamBehaviour::_endSprites);
    schema.Field("_beam", &GooStreamBehaviour::_beam);
    schema.Field("_end", &GooStreamBehaviour::_end);
    schema.Field("_start", &GooStreamBehaviour::_start);
    schema.Field("_closingCap", &GooStreamBehaviour::_closingCap);
    schema.Field("_scaleDownMode", &GooStreamBehaviour::_scaleDownMode);
    schema.Field("_narrowWidthShrinkEase", &GooStreamBehaviour::_narrowWidthShrinkEase);
    schema.Field("_scaleUpDuration", &GooStreamBehaviour::_scaleUpDuration).AtLeast(0.f);
    schema.Field("_lingerDuration", &GooStreamBehaviour::_lingerDuration).AtLeast(0.f);
    schema.Field("_scaleDownDuration", &GooStreamBehaviour::_scaleDownDuration).AtLeast(0.f);
    schema.Field("_scrollSpeed", &GooStreamBehaviour::_scrollSpeed);
    schema.Field("_tilingFactor", &GooStreamBehaviour::_tilingFactor);
    schema.Field("_spritesPerSecond", &GooStreamBehaviour::_spritesPerSecond).AtLeast(0.f);
    // Extra length only when the stream travels downward.
    schema.Field("_downwardLengthOffset", &GooStreamBehaviour::_downwardLengthOffset);
}

void GooStreamBehaviour::OnCreate() {
    // The bases are captured once, before any layout overwrites them. SetSize multiplies these
    // values and not the current ones, so repeated calls do not compound the scale.
    const auto capture = [](const engine::Ref<engine::SpriteRenderer>& piece, Base& base) {
        if (engine::Transform* transform = PieceTransform(piece))
            base = {transform->LocalPosition(), transform->LocalScale()};
    };
    capture(_beam, _beamBase);
    capture(_end, _endBase);
    capture(_start, _startBase);
    capture(_closingCap, _closingCapBase);
    // The beam's shader repeats the goo within the sprite's own rectangle of its atlas.
    if (engine::SpriteRenderer* beam = _beam.TryGet())
        beam->MaterialInstance().SetVector("_UvRect", beam->GetSprite().Uv());
    if (engine::BoxCollider* collider = _collider.TryGet()) {
        _colliderOffset = collider->Offset();
        _colliderSize = collider->Size();
    }
    _widthScale = 1.f;
}

void GooStreamBehaviour::OnEnable() {
    // A use that is still open is cancelled first. Emplacing over it would replace the source
    // without the Cancel call that stops its tasks.
    EndUse();
    _use.emplace();
    // The stream's life is its own, not the room's: only the run manager's end cuts it short.
    if (flow::RunManager* run = flow::RunManager::Instance()) _use->LinkTo(run->DestructionToken());
    Behavior(_use->Token()).Forget();
}

void GooStreamBehaviour::OnDisable() {
    EndUse();
    _widthScale = 1.f;
    // This call also covers the cases in which NotifySewerEntranceReleased does not make it: the
    // NarrowWidth mode, and a use cut short before the retraction starts.
    if (SewerLightController* light = _sewerLight.TryGet()) light->OnStreamFullyExitedOpening();
    // The opening has heard the last of this stream; a later use placed away from every spawn
    // point must not drive it.
    _sewerLight.Reset();
}

void GooStreamBehaviour::EndUse() {
    if (!_use) return;
    // Emptying _use before Cancel means that a nested EndUse, reached while the cancellation runs,
    // returns at once.
    engine::CancellationTokenSource use = std::move(*_use);
    _use.reset();
    use.Cancel();
    use.Dispose();
}

void GooStreamBehaviour::InitializeSpawnContext(engine::SceneObject& spawnPoint) {
    // The search includes inactive children, so a light that is switched off is still found. With
    // no light the reference stays empty and the notices do nothing.
    _sewerLight = spawnPoint.GetComponentInChildren<SewerLightController>(engine::Include::Inactive);
}

SewerLightController* GooStreamBehaviour::SewerLight() const {
    return _sewerLight.TryGet();
}

std::int32_t GooStreamBehaviour::Frames(float seconds) const {
    // At 5 sprites a second, 0.5 seconds gives 2.5 and so 2 frames. The clamp below rules out
    // negative counts and keeps the cast within the range of a 32-bit integer.
    const float frames = std::nearbyint(seconds * _spritesPerSecond); // rounds halves to even
    return static_cast<std::int32_t>(std::clamp(frames, 0.f, 1e9f));
}

// --- Layout ---

engine::Vector3 GooStreamBehaviour::GetWidthScaledScale(engine::Vector3 baseScale) const {
    return {baseScale.x, baseScale.y * _widthScale, baseScale.z * _widthScale};
}

// Lays out the stream between two points on local x. A range of 4 to 8 puts the beam's centre at 6
// with length 4, the end piece at 8 and the closing cap at 4; the start piece stays at its
// authored place. The current _widthScale is applied as well, so it must be set before this call.
void GooStreamBehaviour::SetSize(float min, float max) {
    const float centre = (min + max) / 2.f;
    const float length = max - min;
    if (engine::Transform* beam = PieceTransform(_beam)) {
        beam->SetLocalPosition({centre, _beamBase.position.y, _beamBase.position.z});
        // The x scale is the length itself, not a multiple of the authored x scale, which goes
        // unused for the beam.
        beam->SetLocalScale({length, _beamBase.scale.y * _widthScale, _beamBase.scale.z});
        // Tiling follows the length so that the goo repeats instead of stretching: with a factor
        // of 0.5, length 4 gives 2 repeats and length 8 gives 4.
        _beam->MaterialInstance().SetVector("_Tiling", {length * _tilingFactor, 1.f, 0.f, 0.f});
    }
    if (engine::Transform* end = PieceTransform(_end)) {
        end->SetLocalPosition({max, _endBase.position.y, _endBase.position.z});
        end->SetLocalScale(GetWidthScaledScale(_endBase.scale));
    }
    if (engine::Transform* start = PieceTransform(_start)) {
        start->SetLocalPosition(_startBase.position);
        start->SetLocalScale(GetWidthScaledScale(_startBase.scale));
    }
    if (engine::Transform* cap = PieceTransform(_closingCap)) {
        cap->SetLocalPosition({min, _closingCapBase.position.y, _closingCapBase.position.z});
        cap->SetLocalScale(GetWidthScaledScale(_closingCapBase.scale));
    }
    if (engine::BoxCollider* collider = _collider.TryGet()) {
        // The hit area follows the drawn beam in both length and width, so a narrowing or
        // retracting stream stops hitting where it is no longer shown.
        collider->SetOffset({centre, _colliderOffset.y});
        collider->SetSize({length, _colliderSize.y * _widthScale});
    }
}

void GooStreamBehaviour::SetBeamScrollOffset(float elapsed) {
    if (engine::SpriteRenderer* beam = _beam.TryGet())
        beam->MaterialInstance().SetVector("_Offset", {_scrollSpeed * elapsed, 0.f, 0.f, 0.f});
}

void GooStreamBehaviour::SetWidthScale(float widthScale, float length) {
    // An ease that overshoots can pass below zero. Unclamped, that would mirror the pieces and
    // give the collider a negative height.
    _widthScale = std::max(0.f, widthScale);
    SetSize(0.f, length);
}

// --- Length ---

float GooStreamBehaviour::GetScaleFactor() const {
    const engine::Vector3 right = Transform().Right();
    const engine::Vector2 direction{right.x, right.y};
    float length = 0.f;
    // The measured distance depends on where the stream stands. When the room does not lie ahead
    // of it, the full room width or height is used instead.
    if (!TryGetStreamDistanceThroughConfiguredRoom(direction, length))
        length = GetAxisAlignedRoomSize(direction);
    if (IsGoingDown(direction)) length += _downwardLengthOffset;
    return length;
}

float GooStreamBehaviour::GetAxisAlignedRoomSize(engine::Vector2 direction) {
    // A direction of (1, 0) takes the width and (0, -1) the height. For a unit direction, the
    // threshold of 0.5 counts up to 30 degrees from horizontal as sideways.
    return std::fabs(direction.y) < 0.5f ? RoomWidth : RoomHeight;
}

bool GooStreamBehaviour::IsGoingDown(engine::Vector2 direction) {
    return -direction.y > 0.5f;
}

// Clips the ray from the stream's position against a room centred on the world origin, one axis
// after the other. Entry starts at 0, so what lies behind the stream does not count. The direction
// is made a unit vector first, which makes exit a distance in world units. On failure the distance
// is left untouched.
bool GooStreamBehaviour::TryGetStreamDistanceThroughConfiguredRoom(engine::Vector2 direction,
                                                                   float& distance) const {
    const float squared = direction.x * direction.x + direction.y * direction.y;
    if (squared <= 0.f) return false;
    const engine::Vector2 unit = direction / std::sqrt(squared);
    const engine::Vector3 origin = Transform().Position();
    float entry = 0.f;
    float exit = std::numeric_limits<float>::infinity();
    if (!ClipAxis(origin.x, unit.x, -RoomWidth / 2.f, RoomWidth / 2.f, entry, exit)) return false;
    if (!ClipAxis(origin.y, unit.y, -RoomHeight / 2.f, RoomHeight / 2.f, entry, exit)) return false;
    // A stream standing on the border and facing outward has an exit of 0. That counts as a
    // failure, so the caller falls back to the room size and does not get a stream without length.
    if (!std::isfinite(exit) || exit <= 0.f) return false;
    distance = exit;
    return true;
}

// Narrows the stretch from entry to exit to the part of the ray inside one axis's limits, and
// returns false once nothing is left. With limits -10 and 10, origin -4 and direction 1, t1 is -6
// and t2 is 14: entry stays 0 and exit becomes at most 14.
bool GooStreamBehaviour::ClipAxis(float origin, float direction, float min, float max, float& entry,
                                  float& exit) {
    // A ray parallel to these limits never crosses them, so there is nothing to divide by. It
    // passes or fails by its origin alone and leaves entry and exit as they are.
    if (foundation::Approximately(direction, 0.f)) return min <= origin && origin <= max;
    float t1 = (min - origin) / direction;
    float t2 = (max - origin) / direction;
    // A negative direction meets the upper limit first, so the two crossings are swapped to keep
    // t1 the nearer one.
    if (t1 > t2) std::swap(t1, t2);
    if (!std::isnan(t1)) entry = std::max(entry, t1);
    if (!std::isnan(t2)) exit = std::min(exit, t2);
    return exit >= 0.f && exit >= entry;
}

// --- One use ---

engine::Task<> GooStreamBehaviour::Behavior(engine::CancellationToken token) {
    const float length = GetScaleFactor();
    co_await Animation(length, token);
    // Reached only if Animation ends without throwing. The hazard is looked up after the wait
    // because it may have gone in the meantime.
    if (Hazard* hazard = _hazard.TryGet()) hazard->Release();
}

engine::Task<> GooStreamBehaviour::Animation(float length, engine::CancellationToken token) {
    _widthScale = 1.f;
    // Kept for ApplyNarrowing, whose tween carries only the width and still has to lay out the
    // full length.
    _length = length;
    // The pieces of a reused stream still have their last layout, so they are collapsed before the
    // new growth starts.
    SetSize(0.f, 0.f);
    SetBeamScrollOffset(0.f);
    const float shrinkStart = _scaleUpDuration + _lingerDuration;
    // How long the start piece stays visible. With 1 second of growth, 2 of linger and 0.5 of
    // shrinking, shrinkStart is 3; a narrowing stream shows the start until 3.5, a retracting one
    // only until 3, when it leaves the opening.
    const float shown =
        _scaleDownMode == ScaleDownMode::NarrowWidth ? shrinkStart + _scaleDownDuration : shrinkStart;
    co_await engine::WhenAll(
        RunSequence(length, token), DelayDisable(shown, token), RunClosingCap(shrinkStart, token),
        NotifySewerEntranceNarrowing(shrinkStart, token), NotifySewerEntranceReleased(shrinkStart, token),
        SyncSewerEntranceToNarrowWidth(shrinkStart, token));
}

engine::Task<> GooStreamBehaviour::RunSequence(float length, engine::CancellationToken token) {
    const float grow = _scaleUpDuration;
    const float shrinkStart = _scaleUpDuration + _lingerDuration;
    const float shrink = _scaleDownDuration;
    const bool narrows = _scaleDownMode == ScaleDownMode::NarrowWidth;
    const float shown = narrows ? shrinkStart + shrink : shrinkStart;
    const engine::Ref<GooStreamBehaviour> self(this);

    engine::SequenceBuilder sequence;
    sequence.Insert(0.f, engine::Tween(0, Frames(shown), shown, &FrameAdapter), self,
                    &GooStreamBehaviour::ShowStartFrame);
    sequence.Insert(0.f, engine::Tween(0.f, shown, shown), self, &GooStreamBehaviour::ApplyScroll);
    // While the stream grows, its tip plays the start sprites. From the end of the growth on,
    // ShowEndFrame takes over the same renderer with the end sprites.
    sequence.Insert(0.f, engine::Tween(0, Frames(grow), grow, &FrameAdapter), self,
                    &GooStreamBehaviour::ShowEndGrowthFrame);
    sequence.Insert(0.f, foundation::TweenExtensions::Create({0.f, 0.f}, {0.f, length}, grow), self,
                    &GooStreamBehaviour::ApplyRange);
    // The parts after the start first act at their own times.
    sequence.Insert(
        grow,
        engine::Tween(0, Frames(_lingerDuration + shrink), _lingerDuration + shrink, &FrameAdapter)
            .WriteStartAtOnce(false),
        self, &GooStreamBehaviour::ShowEndFrame);
    // Narrowing keeps the full length and takes the width from 1 to 0. Retracting keeps the width
    // and moves the near end to the far one: with length 8, linear progress of one half gives the
    // range 4 to 8.
    if (narrows) {
        sequence.Insert(shrinkStart,
                        engine::Tween(1.f, 0.f, shrink).Ease(_narrowWidthShrinkEase).WriteStartAtOnce(false),
                        self, &GooStreamBehaviour::ApplyNarrowing);
    } else {
        // Writing this tween's start value at once would lay out the full length before the growth
        // has begun.
        sequence.Insert(shrinkStart,
                        foundation::TweenExtensions::Create({0.f, length}, {length, length}, shrink)
                            .WriteStartAtOnce(false),
                        self, &GooStreamBehaviour::ApplyRange);
        if (_closingCap)
            sequence.Insert(shrinkStart,
                            engine::Tween(0, Frames(shrink), shrink, &FrameAdapter).WriteStartAtOnce(false),
                            self, &GooStreamBehaviour::ShowClosingCapFrame);
    }
    co_await sequence.Start().Await(token);
}

void GooStreamBehaviour::ApplyRange(const foundation::MinMax& range) {
    SetSize(range.min, range.max);
}

void GooStreamBehaviour::ApplyNarrowing(const float& widthScale) {
    SetWidthScale(widthScale, _length);
}

void GooStreamBehaviour::ApplyScroll(const float& elapsed) {
    SetBeamScrollOffset(elapsed);
}

void GooStreamBehaviour::ShowStartFrame(const std::int32_t& frame) {
    ShowFrame(_start, _startSprites, frame);
}

void GooStreamBehaviour::ShowEndGrowthFrame(const std::int32_t& frame) {
    ShowFrame(_end, _startSprites, frame);
}

void GooStreamBehaviour::ShowEndFrame(const std::int32_t& frame) {
    ShowFrame(_end, _endSprites, frame);
}

void GooStreamBehaviour::ShowClosingCapFrame(const std::int32_t& frame) {
    ShowFrame(_closingCap, _endSprites, frame);
}

// --- The steps beside the timeline ---

engine::Task<> GooStreamBehaviour::DelayDisable(float delay, engine::CancellationToken token) {
    engine::SpriteRenderer* start = _start.TryGet();
    if (!start) co_return;
    // An earlier use ends by switching this piece off, so it has to be switched on again each
    // time.
    start->Object().SetActive(true);
    co_await engine::Delay(delay, token);
    if ((start = _start.TryGet())) start->Object().SetActive(false);
}

engine::Task<> GooStreamBehaviour::RunClosingCap(float delay, engine::CancellationToken token) {
    if (_scaleDownMode != ScaleDownMode::RetractToExit || !_closingCap) co_return;
    // Hidden until the retraction starts, since a use that was cut short may have left the cap
    // showing.
    _closingCap->Object().SetActive(false);
    co_await engine::Delay(delay, token);
    if (!_closingCap) co_return;
    _closingCap->Object().SetActive(true);
    // The first end sprite is set directly, so the cap does not appear with the last frame of an
    // earlier use.
    if (!_endSprites.empty()) _closingCap->SetSprite(_endSprites.front());
    if (_scaleDownDuration > 0.f) co_await engine::Delay(_scaleDownDuration, token);
    if (_closingCap) _closingCap->Object().SetActive(false);
}

engine::Task<> GooStreamBehaviour::NotifySewerEntranceNarrowing(float delay,
                                                                engine::CancellationToken token) {
    // The opening is read when the notice is due: the scheduler names it after the stream appears.
    if (delay > 0.f) co_await engine::Delay(delay, token);
    // Sent in both modes at the moment the shrinking starts, whichever form it takes.
    if (SewerLightController* light = _sewerLight.TryGet()) light->FadeOutEmergeAudio();
}

engine::Task<> GooStreamBehaviour::NotifySewerEntranceReleased(float delay, engine::CancellationToken token) {
    // Only a retracting stream leaves the opening when the shrinking starts; a narrowing one still
    // reaches it then. OnDisable makes the same call, so one use can deliver it twice.
    if (_scaleDownMode != ScaleDownMode::RetractToExit) co_return;
    if (delay > 0.f) co_await engine::Delay(delay, token);
    if (SewerLightController* light = _sewerLight.TryGet()) light->OnStreamFullyExitedOpening();
}

engine::Task<> GooStreamBehaviour::SyncSewerEntranceToNarrowWidth(float delay,
                                                                  engine::CancellationToken token) {
    if (_scaleDownMode != ScaleDownMode::NarrowWidth) co_return;
    if (delay > 0.f) co_await engine::Delay(delay, token);
    // The light gets the same duration and ease as the narrowing tween, and the delay matches that
    // tween's start, so both can follow the same curve.
    if (SewerLightController* light = _sewerLight.TryGet())
        light->SyncContractToStreamShrink(_scaleDownDuration, _narrowWidthShrinkEase);
}

} // namespace game::dungeon
