/*
 * Shows the kill score of the current room as a bar and marks the room with an icon. Score changes
 * animate the bar towards CurrentResourcePercentage, while a new room sets it to 0 and chooses the
 * icon again. An opened door or a boss death starts the icon's pulse; entering the door, a new
 * room, the run's end or disabling the bar stops it. The pulse relies on the icon and its resting
 * scale, both stored in OnStart.
 */
#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/image.h>
#include <game/flow/run_manager.h>
#include <game/ui/hud/level_progression_bar.h>

namespace game::ui {

void LevelProgressionBar::Describe(engine::Schema<LevelProgressionBar>& schema) {
    DescribeBar(schema);
    schema.Field("_roomIconImage", &LevelProgressionBar::_roomIconImage);
    schema.Field("_normalRoomIconSprite", &LevelProgressionBar::_normalRoomIconSprite);
    schema.Field("_finalRoomIconSprite", &LevelProgressionBar::_finalRoomIconSprite);
    // With a lower bound of 1 the pulse grows from the resting scale and never shrinks below it.
    schema.Field("_openDoorIconPulseScale", &LevelProgressionBar::_openDoorIconPulseScale).AtLeast(1.f);
    schema
        .Field("_openDoorIconPulseHalfCycleDuration",
               &LevelProgressionBar::_openDoorIconPulseHalfCycleDuration)
        .AtLeast(0.f);
}

float LevelProgressionBar::CurrentResourcePercentage() const {
    const flow::RunManager* run = flow::RunManager::Instance();
    // Outside a run there may be no room whose requirement could be read (no run's biome and no
    // biome chosen): a kill counted then fills nothing.
    if (!run || run->CurrentLevelIndex() >= flow::RunManager::LevelsInCurrentBiome()) return 0.f;
    // The casts keep the fraction: a score of 30 against a requirement of 40 gives 0.75, where
    // integer division would give 0.
    return static_cast<float>(run->currentKillScore()) /
           static_cast<float>(run->killScoreRequirementAfterPlayerBonus());
}

bool LevelProgressionBar::IsFinalRoom() {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run || !run->RoundInProgress()) return false;
    const int rooms = flow::RunManager::LevelsInCurrentBiome();
    // The level index counts from 0, so with 5 rooms the final one has index 4. The check on rooms
    // rejects a biome without levels.
    return rooms > 0 && rooms == run->CurrentLevelIndex() + 1;
}

// Each pair added here has its counterpart in OnDisable. The two lists must change together, or a
// disabled bar would go on receiving events.
void LevelProgressionBar::OnEnable() {
    using flow::RunManager;
    RunManager::OnKillScoreUpdated.Add(this, &LevelProgressionBar::OnKillScoreUpdated);
    RunManager::OnRunStarted.Add(this, &LevelProgressionBar::OnRoomStarted);
    RunManager::DuringLevelTransition.Add(this, &LevelProgressionBar::OnRoomStarted);
    RunManager::OnDoorOpened.Add(this, &LevelProgressionBar::StartOpenDoorIconPulse);
    RunManager::BossDeath.Add(this, &LevelProgressionBar::StartOpenDoorIconPulse);
    RunManager::OnPlayerEnteredDoor.Add(this, &LevelProgressionBar::StopOpenDoorIconPulse);
    RunManager::OnRunEnded.Add(this, &LevelProgressionBar::StopOpenDoorIconPulse);
}

void LevelProgressionBar::OnDisable() {
    using flow::RunManager;
    ResourceBar::OnDisable();
    RunManager::OnKillScoreUpdated.Remove(this, &LevelProgressionBar::OnKillScoreUpdated);
    RunManager::OnRunStarted.Remove(this, &LevelProgressionBar::OnRoomStarted);
    RunManager::DuringLevelTransition.Remove(this, &LevelProgressionBar::OnRoomStarted);
    RunManager::OnDoorOpened.Remove(this, &LevelProgressionBar::StartOpenDoorIconPulse);
    RunManager::BossDeath.Remove(this, &LevelProgressionBar::StartOpenDoorIconPulse);
    RunManager::OnPlayerEnteredDoor.Remove(this, &LevelProgressionBar::StopOpenDoorIconPulse);
    RunManager::OnRunEnded.Remove(this, &LevelProgressionBar::StopOpenDoorIconPulse);
    // The pulse loops without end, so it has to be stopped explicitly; this also puts the icon
    // back to its resting scale.
    StopOpenDoorIconPulse();
}

void LevelProgressionBar::OnStart() {
    ResourceBar::OnStart();
    // The icon has to be cached before its scale can be read, and that scale is the base every
    // pulse starts from and returns to.
    CacheIcon();
    if (const engine::SceneObject* icon = _roomIconTransform.TryGet())
        _roomIconDefaultScale = icon->Transform().LocalScale();
    // Without an authored normal sprite, the one already on the image is kept for that role. This
    // must come before UpdateRoomIcon, which may replace it with the final room's sprite.
    if (!_normalRoomIconSprite) {
        if (const engine::Image* image = _roomIconImage.TryGet()) _normalRoomIconSprite = image->GetSprite();
    }
    UpdateRoomIcon();
}

void LevelProgressionBar::OnKillScoreUpdated(std::uint32_t /*score*/) {
    UpdateBarAnimated();
}

void LevelProgressionBar::OnRoomStarted() {
    // A pulse still running from the previous room's door ends before the new room is shown.
    StopOpenDoorIconPulse();
    UpdateSlider(0.f);
    UpdateRoomIcon();
}

void LevelProgressionBar::UpdateRoomIcon() {
    engine::Image* image = _roomIconImage.TryGet();
    if (!image) return;
    const engine::Sprite& chosen =
        IsFinalRoom() && _finalRoomIconSprite ? _finalRoomIconSprite : _normalRoomIconSprite;
    if (chosen) image->SetSprite(chosen);
}

void LevelProgressionBar::CacheIcon() {
    // Returns early once the icon is known, so callers can ask for it whenever they need it.
    if (_roomIconTransform) return;
    if (engine::Image* image = _roomIconImage.TryGet())
        _roomIconTransform = engine::Ref<engine::SceneObject>(image->Object());
}

void LevelProgressionBar::StartOpenDoorIconPulse() {
    CacheIcon();
    engine::SceneObject* icon = _roomIconTransform.TryGet();
    if (!icon) return;
    // A door opening and a boss death can both start the pulse. Cancelling and resetting the scale
    // first makes the second event restart it instead of running two tweens on one icon.
    _roomIconPulseHandle.Cancel();
    icon->Transform().SetLocalScale(_roomIconDefaultScale);
    // Each loop takes one half cycle and the next runs backwards: with a scale of 1.2 and 0.5
    // seconds, the icon grows for half a second and shrinks for the next. Real time keeps it
    // moving while game time is slowed or paused.
    _roomIconPulseHandle =
        engine::Tween(_roomIconDefaultScale, _roomIconDefaultScale * _openDoorIconPulseScale,
                      _openDoorIconPulseHalfCycleDuration)
            .Ease(engine::Ease::InOutSine)
            .Loops(engine::INFINITE_LOOPS, engine::LoopType::PingPong)
            .Time(engine::TweenTime::Real)
            .Bind(_roomIconTransform, [](engine::SceneObject& target, const engine::Vector3& scale) {
                target.Transform().SetLocalScale(scale);
            });
}

void LevelProgressionBar::StopOpenDoorIconPulse() {
    // Cancelled before the scale is restored, so the tween cannot write over the resting scale.
    // Calling this with no pulse running just sets that scale again.
    _roomIconPulseHandle.Cancel();
    if (engine::SceneObject* icon = _roomIconTransform.TryGet())
        icon->Transform().SetLocalScale(_roomIconDefaultScale);
}

} // namespace game::ui
