/*
 * Runs a cutscene from the moment it is enabled until its object is destroyed. OnEnable hooks the
 * two input actions, lets the base player start, then launches a watch that destroys the object
 * once playing stops. CompleteCutscene waits for the instance to disappear, so it finishes whether
 * the sequence or the watch destroyed it.
 */
#include <engine/content/instantiate.h>
#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <game/effects/cutscene_player.h>
#include <game/flow/input/input_listener.h>

namespace game::effects {

CutscenePlayer::CutscenePlayer() {
    SetTime(engine::FeedbackTime::Real);
    SetPlaysOnEnable(true);
}

void CutscenePlayer::OnEnable() {
    if (flow::InputListener* input = flow::InputListener::Instance()) {
        _submit = Listen(input->UI().Submit());
        _advanceSlide = Listen(input->UI().AdvanceSlide());
    }
    FeedbackPlayer::OnEnable();
    // Started after the player's own enable, which plays it: a cutscene that does not play
    // (or ends inside Play) is over at the next frame.
    _watch.emplace();
    DestroyAtEnd(_watch->Token()).Forget();
}

void CutscenePlayer::OnDisable() {
    // Cancelling ends the pending DestroyAtEnd without destroying the object, so a disabled
    // cutscene survives and its next enable starts a fresh watch. It must come before the base
    // player's disable, which could otherwise look like the end of the sequence.
    if (_watch) {
        _watch->Cancel();
        _watch.reset();
    }
    FeedbackPlayer::OnDisable();
    StopListening(_submit);
    StopListening(_advanceSlide);
}

engine::Ref<engine::InputAction> CutscenePlayer::Listen(engine::InputAction& action) {
    action.Performed.Add(this, &CutscenePlayer::OnAdvanceInput);
    return engine::Ref<engine::InputAction>(&action);
}

void CutscenePlayer::StopListening(engine::Ref<engine::InputAction>& action) {
    // An action that no longer exists has no handler to remove; the reference is cleared either
    // way.
    if (engine::InputAction* live = action.TryGet())
        live->Performed.Remove(this, &CutscenePlayer::OnAdvanceInput);
    action = nullptr;
}

void CutscenePlayer::OnAdvanceInput(const engine::InputActionContext& /*context*/) {
    const std::uint64_t frame = engine::Time::FrameCount();
    // An empty optional equals no frame number, so the first input passes even on frame 0.
    if (_advancedOnFrame == frame) return;
    _advancedOnFrame = frame;
    Resume();
}

engine::Task<> CutscenePlayer::DestroyAtEnd(engine::CancellationToken token) {
    // True means the wait was cancelled, and then nothing is destroyed.
    if (co_await engine::WaitWhile([this] { return IsPlaying(); }, token).SuppressCancellationThrow())
        co_return;
    engine::Destroy(Object());
}

engine::Task<> CutscenePlayer::CompleteCutscene(engine::TemplateRef<CutscenePlayer> cutscene,
                                                engine::CancellationToken token) {
    // Checked before anything is made, so a token that is already cancelled leaves no instance
    // behind.
    token.ThrowIfCancellationRequested();
    if (!cutscene) {
        engine::Log::Warning("There is no cutscene to play: it is skipped.");
        co_return;
    }
    CutscenePlayer& player = engine::Instantiate(
        cutscene, engine::Placement::InWorld(engine::Vector3(0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f)));
    // The wait captures this reference by value and never touches `player`, which is gone by the
    // time the wait completes.
    const engine::Ref<engine::SceneObject> instance(player.Object());
    co_await engine::WaitWhile([instance] { return instance.IsAlive(); }, token);
}

} // namespace game::effects
