// LevelProgressionBar: the room's kill score as a bar towards the score that
// opens the exit, with a room icon at its end: the final-room icon (the boss)
// in the last room of the biome, the ordinary one elsewhere. From the moment
// the exit opens (or the boss dies) until the player walks through, the run
// ends or the next room starts, the icon pulses on real time. It follows the
// run's events while enabled.
//
//   components:
//     LevelProgressionBar: { _slider: Bar, _roomIconImage: Bar/End/Icon, _normalRoomIconSprite:
//     icons/door_icon,
//                            _finalRoomIconSprite: icons/skull }
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/tween/tween_handle.h>
#include <game/ui/hud/resource_bar.h>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game::ui {

class LevelProgressionBar final : public ResourceBar {
public:
    static void Describe(engine::Schema<LevelProgressionBar>& schema);

    /// The room's kill score over the score that opens the exit; 0 without a run manager.
    float CurrentResourcePercentage() const override;
    /// The last room of the run's biome, during a run.
    static bool IsFinalRoom();

    void OnRoomStarted();
    void UpdateRoomIcon();
    void StartOpenDoorIconPulse();
    void StopOpenDoorIconPulse();

    bool IsIconPulsing() const { return _roomIconPulseHandle.IsActive(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnKillScoreUpdated(std::uint32_t score);
    void CacheIcon();

    engine::Ref<engine::Image> _roomIconImage;
    engine::Sprite _normalRoomIconSprite;
    engine::Sprite _finalRoomIconSprite;
    float _openDoorIconPulseScale = 1.15f;
    float _openDoorIconPulseHalfCycleDuration = 0.45f; ///< Seconds of real time.
    engine::Ref<engine::SceneObject> _roomIconTransform;
    engine::Vector3 _roomIconDefaultScale{1.f, 1.f, 1.f};
    engine::TweenHandle _roomIconPulseHandle;
};

} // namespace game::ui
