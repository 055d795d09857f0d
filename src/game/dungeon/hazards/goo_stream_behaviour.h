// GooStreamBehaviour: a stream of goo that bursts out of a sewer opening in the
// wall, runs straight across the room along its right axis, stays a moment and
// then retracts toward its far end or narrows to nothing, after which it gives
// itself back to the hazard pool.
//
//   components:
//     GooStreamBehaviour:
//       _hazard: .
//       _collider: Beam
//       _beam: Beam/Sprite
//       _start: Start
//       _end: End
//       _closingCap: Cap
//       _startSprites: [dungeon/goo_head_0, dungeon/goo_head_1]
//       _endSprites: [dungeon/goo_splash_0, dungeon/goo_splash_1]
//
// Each time it is taken from the pool it measures how far its right axis runs
// through the room (35 by 15.45 units around the origin; a stream heading down
// adds `_downwardLengthOffset`) and then, in seconds of game time: grows from
// the opening to full length over `_scaleUpDuration`, holds for
// `_lingerDuration` and ends over `_scaleDownDuration`. The beam is one sprite
// stretched between the opening and the head, its material's "_Tiling" and
// "_Offset" tiling and scrolling the goo; the opening piece and the head play
// `_startSprites`, then the head `_endSprites`, `_spritesPerSecond` frames a
// second. A retracting stream's closing cap follows its tail.
//
// The sewer opening it came out of (the scheduler hands over its spawn point)
// hears when the stream starts to shrink, when the tail has left it and when
// the stream is disabled. Releasing the stream ends its life where it stands:
// nothing of an earlier use reaches the next.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <foundation/math/closed_range.h>
#include <game/dungeon/hazards/spawn_point_aware_hazard.h>

namespace game::dungeon {

class Hazard;
class SewerLightController;

class GooStreamBehaviour final : public engine::Component, public ISpawnPointAwareHazard {
public:
    /// The room the stream's length is measured in, centred on the world origin.
    static constexpr float RoomWidth = 35.f;
    static constexpr float RoomHeight = 15.45f;

    enum class ScaleDownMode : std::int32_t {
        /// The tail runs from the opening to the head: the stream leaves the opening.
        RetractToExit = 0,
        /// The whole stream gets thinner until it vanishes.
        NarrowWidth = 1,
    };

    static void Describe(engine::Schema<GooStreamBehaviour>& schema);

    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }

    /// The opening's light of this spawn point is the one told about the stream from now on.
    void InitializeSpawnContext(engine::SceneObject& spawnPoint) override;

    /// Lays the stream out between the distances `min` and `max` along its own x axis.
    void SetSize(float min, float max);
    void SetBeamScrollOffset(float elapsed);
    void SetWidthScale(float widthScale, float length);
    engine::Vector3 GetWidthScaledScale(engine::Vector3 baseScale) const;

    /// How long a stream placed here would be: through the room along its right axis.
    float GetScaleFactor() const;

    SewerLightController* SewerLight() const;
    float WidthScale() const noexcept { return _widthScale; }
    ScaleDownMode Mode() const noexcept { return _scaleDownMode; }
    float ScaleUpDuration() const noexcept { return _scaleUpDuration; }
    float LingerDuration() const noexcept { return _lingerDuration; }
    float ScaleDownDuration() const noexcept { return _scaleDownDuration; }
    /// x rounded to whole frames at `_spritesPerSecond`, halves to even.
    std::int32_t Frames(float seconds) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One use of the stream, from its measure to its release.
    engine::Task<> Behavior(engine::CancellationToken token);
    /// The stream's timeline over its length F.
    engine::Task<> Animation(float length, engine::CancellationToken token);
    engine::Task<> RunSequence(float length, engine::CancellationToken token);
    engine::Task<> DelayDisable(float delay, engine::CancellationToken token);
    engine::Task<> RunClosingCap(float delay, engine::CancellationToken token);
    engine::Task<> NotifySewerEntranceNarrowing(float delay, engine::CancellationToken token);
    engine::Task<> NotifySewerEntranceReleased(float delay, engine::CancellationToken token);
    engine::Task<> SyncSewerEntranceToNarrowWidth(float delay, engine::CancellationToken token);

    // Setters of the timeline.
    void ApplyRange(const foundation::MinMax& range);
    void ApplyNarrowing(const float& widthScale);
    void ApplyScroll(const float& elapsed);
    void ShowStartFrame(const std::int32_t& frame);
    void ShowEndGrowthFrame(const std::int32_t& frame);
    void ShowEndFrame(const std::int32_t& frame);
    void ShowClosingCapFrame(const std::int32_t& frame);

    static float GetAxisAlignedRoomSize(engine::Vector2 direction);
    bool TryGetStreamDistanceThroughConfiguredRoom(engine::Vector2 direction, float& distance) const;
    static bool ClipAxis(float origin, float direction, float min, float max, float& entry, float& exit);
    static bool IsGoingDown(engine::Vector2 direction);

    /// Ends the running use, if any.
    void EndUse();

    engine::Ref<Hazard> _hazard;
    engine::Ref<engine::BoxCollider> _collider;
    std::vector<engine::Sprite> _startSprites;
    std::vector<engine::Sprite> _endSprites;
    engine::Ref<engine::SpriteRenderer> _beam;
    engine::Ref<engine::SpriteRenderer> _end;
    engine::Ref<engine::SpriteRenderer> _start;
    engine::Ref<engine::SpriteRenderer> _closingCap;

    ScaleDownMode _scaleDownMode = ScaleDownMode::RetractToExit;
    engine::Ease _narrowWidthShrinkEase = engine::Ease::OutCubic;
    float _scaleUpDuration = 1.f;
    float _lingerDuration = 2.f;
    float _scaleDownDuration = 1.f;
    float _scrollSpeed = -3.f;
    float _tilingFactor = 0.33333334f;
    float _spritesPerSecond = 10.f;
    float _downwardLengthOffset = 0.f;

    engine::Ref<SewerLightController> _sewerLight;

    struct Base {
        engine::Vector3 position{0.f};
        engine::Vector3 scale{1.f};
    };
    Base _beamBase;
    Base _endBase;
    Base _startBase;
    Base _closingCapBase;
    engine::Vector2 _colliderOffset{0.f};
    engine::Vector2 _colliderSize{1.f};
    float _widthScale = 1.f;
    /// The length of the running use, for the narrowing's layout.
    float _length = 0.f;

    /// Cancelled when the stream is released, or when the run manager goes.
    std::optional<engine::CancellationTokenSource> _use;
};

} // namespace game::dungeon
