#include <engine/content/instantiate.h>
#include <engine/core/log.h>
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
        input->UI().Submit().Performed.Add(this, &CutscenePlayer::OnAdvanceInput);
        input->UI().AdvanceSlide().Performed.Add(this, &CutscenePlayer::OnAdvanceInput);
        _input = input;
    }
    FeedbackPlayer::OnEnable();
    // Started after the player's own enable, which plays it: a cutscene that does not play
    // (or ends inside Play) is over at the next frame.
    _watch.emplace();
    DestroyAtEnd(_watch->Token()).Forget();
}

void CutscenePlayer::OnDisable() {
    if (_watch) {
        _watch->Cancel();
        _watch.reset();
    }
    FeedbackPlayer::OnDisable();
    if (flow::InputListener* input = _input.TryGet()) {
        input->UI().Submit().Performed.Remove(this, &CutscenePlayer::OnAdvanceInput);
        input->UI().AdvanceSlide().Performed.Remove(this, &CutscenePlayer::OnAdvanceInput);
    }
    _input = nullptr;
}

void CutscenePlayer::OnAdvanceInput(const engine::InputActionContext& /*context*/) {
    Resume();
}

engine::Task<> CutscenePlayer::DestroyAtEnd(engine::CancellationToken token) {
    if (co_await engine::WaitWhile([this] { return IsPlaying(); }, token).SuppressCancellationThrow())
        co_return;
    engine::Destroy(Object());
}

engine::Task<> CutscenePlayer::CompleteCutscene(engine::TemplateRef<CutscenePlayer> cutscene,
                                                engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!cutscene) {
        engine::Log::Warning("There is no cutscene to play: it is skipped.");
        co_return;
    }
    CutscenePlayer& player = engine::Instantiate(
        cutscene, engine::Placement::InWorld(engine::Vector3(0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f)));
    const engine::Ref<engine::SceneObject> instance(player.Object());
    co_await engine::WaitWhile([instance] { return instance.IsAlive(); }, token);
}

} // namespace game::effects
