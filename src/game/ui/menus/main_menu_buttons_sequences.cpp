/*
 * Runs the two ways into the game as coroutines owned by the application's tasks. Each start
 * function creates a shared flag that is already true, gives it to its coroutine and returns it as
 * read-only. A LowerOnExit in the coroutine's frame clears it at the end. NewGame lets the scene
 * load overlap the fade and the cutscene, and holds back only the activation.
 */
#include <engine/core/log.h>
#include <engine/render/render_feature.h>
#include <engine/scene/world.h>
#include <engine/tasks/task.h>
#include <engine/tween/tween_builder.h>
#include <foundation/tasks/async_operation_extensions.h>
#include <game/flow/screen_transition.h>
#include <game/ui/menus/main_menu_buttons_sequences.h>

namespace game::ui::MainMenuSequences {

namespace {

constexpr int GAME_SCENE_INDEX = 1;

/// Lowers the flag when the sequence's frame goes, whether it completed, failed or unwound.
struct LowerOnExit {
    // Shared ownership keeps the bool valid when the menu that holds the other copy is destroyed
    // before the sequence ends.
    std::shared_ptr<bool> running;
    ~LowerOnExit() { *running = false; }
};

// Going from 0 to 1 covers the screen and from 1 to 0 reveals it. Without a fader it finishes at
// once, and the callers carry on.
engine::Task<> FadeOrSkip(float from, float to, engine::CancellationToken token) {
    flow::ScreenTransition* fader = flow::ScreenTransition::Instance();
    if (!fader) {
        engine::Log::Warning("There is no screen fader: the menu changes scenes without fading.");
        co_return;
    }
    co_await fader->Fade(from, to, FADE_SECONDS, token);
}

// The first parameter makes these the application's coroutines.
engine::Task<> NewGame(engine::TaskOwner& /*application*/, NewGameScene scene, std::shared_ptr<bool> running,
                       engine::CancellationToken token) {
    const LowerOnExit lower{running};
    engine::Task<> fadeOut = FadeOrSkip(0.f, 1.f, token);
    // Requested before the fade is awaited, so that loading does not have to wait for the fade to
    // end.
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::World::Current().Scenes().LoadSceneAsync(GAME_SCENE_INDEX);
    // Set before the first wait; otherwise the game scene could replace the menu while the
    // cutscene is still to play.
    load->SetAllowSceneActivation(false);
    co_await fadeOut;

    // The references are resolved only now, after the wait, because the objects may have gone
    // during the fade.
    if (engine::SceneObject* ui = scene.ui.TryGet()) engine::Destroy(*ui);
    if (engine::AudioSource* music = scene.music.TryGet()) {
        // Not awaited: the volume falls from its current value to 0 over one second while the
        // sequence moves on to the cutscene.
        engine::Tween(music->Volume(), 0.f, FADE_SECONDS)
            .Time(engine::TweenTime::Real)
            .Bind(scene.music, &engine::AudioSource::SetVolume);
    }
    if (engine::RenderFeature* fade = flow::ScreenTransition::FadeFeature()) fade->SetActive(false);
    if (engine::SceneObject* hidden = scene.hideDuringCutscene.TryGet()) hidden->SetActive(false);

    co_await effects::CutscenePlayer::CompleteCutscene(scene.cutscene, token);

    // Waits for a progress value and not for completion, because a load whose activation is held
    // cannot complete. If loading finished during the cutscene, this passes without a long wait.
    co_await foundation::WaitForProgress(load, flow::ScreenTransition::SCENE_LOADED_PROGRESS,
                                         engine::ResumePoint::Update, token);
    load->SetAllowSceneActivation(true);
    co_await FadeOrSkip(1.f, 0.f, token);
}

engine::Task<> Continue(engine::TaskOwner& /*application*/, std::shared_ptr<bool> running,
                        engine::CancellationToken token) {
    const LowerOnExit lower{running};
    if (flow::ScreenTransition* fader = flow::ScreenTransition::Instance()) {
        co_await fader->MoveScene(GAME_SCENE_INDEX, FADE_SECONDS, token);
    } else {
        engine::Log::Warning("There is no screen fader: the menu changes scenes without fading.");
        engine::World::Current().Scenes().LoadScene(GAME_SCENE_INDEX);
    }
}

} // namespace

RunningFlag StartNewGame(NewGameScene scene) {
    auto running = std::make_shared<bool>(true);
    // Nothing but the application's end cancels it: it belongs to the application.
    NewGame(engine::World::Current().ApplicationTasks(), scene, running, {}).Forget();
    return running;
}

// Expects the save to be loaded already, as MainMenuButtons::Continue does before calling it.
RunningFlag StartContinue() {
    auto running = std::make_shared<bool>(true);
    Continue(engine::World::Current().ApplicationTasks(), running, {}).Forget();
    return running;
}

} // namespace game::ui::MainMenuSequences
