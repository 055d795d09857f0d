// The main menu's two ways into the game, as work of the application rather
// than of the menu: both outlive the menu's scene, which the game scene
// replaces while they run. Each hands back a flag that reads true while its
// sequence runs and false once it has ended, however it ended.
//
// New game (all on real time):
//   1. fade out over 1 s while the game scene starts loading, held at 90 %;
//   2. destroy the menu's interface, fade its music to silence, switch the fade
//      pass off and hide what must not show during the cutscene;
//   3. play the intro cutscene until it has destroyed itself;
//   4. once the game scene has loaded, let it in and fade in over 1 s.
// Continue: move to the game scene behind a 1 s fade.
#pragma once

#include <memory>

#include <engine/audio/audio_source.h>
#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_object.h>
#include <game/effects/cutscene_player.h>

namespace game::ui::MainMenuSequences {

/// Seconds of each fade of the menu's sequences.
inline constexpr float FADE_SECONDS = 1.f;

/// What the new game works on in the menu's scene; every part may be missing.
struct NewGameScene {
    engine::Ref<engine::SceneObject> ui;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::SceneObject> hideDuringCutscene;
    engine::TemplateRef<effects::CutscenePlayer> cutscene;
};

/// True while the sequence it came from runs.
using RunningFlag = std::shared_ptr<const bool>;

RunningFlag StartNewGame(NewGameScene scene);
RunningFlag StartContinue();

} // namespace game::ui::MainMenuSequences
