// CutscenePlayer: a feedback player that plays a cutscene as its authored
// sequence and lets the player advance it with the "UI" map's submit or
// advance-slide input (a sequence held at a hold goes on to the next one), at
// most once a frame: one key is bound to both actions, and one press must pass
// one hold only. The cutscene's own sequence ends by destroying the cutscene.
//
// A cutscene starts by itself and runs on real time unless its content says
// otherwise, so that it plays when it is made, also while the game is paused.
// A sequence that plays to its end without destroying the cutscene destroys it
// then, so that nobody waits for it forever.
#pragma once

#include <cstdint>
#include <optional>

#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/input/input_action.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace game::effects {

class CutscenePlayer final : public engine::FeedbackPlayer {
public:
    CutscenePlayer();

    static void Describe(engine::Schema<CutscenePlayer>& schema) { DescribePlayer(schema); }

    /// Makes an instance of the cutscene at the origin and completes when that instance has
    /// destroyed itself. The token ends the wait as cancelled; the instance is left alone.
    static engine::Task<> CompleteCutscene(engine::TemplateRef<CutscenePlayer> cutscene,
                                           engine::CancellationToken token);

    /// Submit or advance-slide: goes on past the hold the cutscene waits at, once a frame.
    void OnAdvanceInput(const engine::InputActionContext& context);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Destroys the cutscene once its sequence has ended, unless it is disabled first.
    engine::Task<> DestroyAtEnd(engine::CancellationToken token);

    engine::Ref<engine::InputAction> Listen(engine::InputAction& action);
    void StopListening(engine::Ref<engine::InputAction>& action);

    // The actions listened to while enabled; they outlive the hub they were found through.
    engine::Ref<engine::InputAction> _submit;
    engine::Ref<engine::InputAction> _advanceSlide;
    std::optional<std::uint64_t> _advancedOnFrame;
    std::optional<engine::CancellationTokenSource> _watch;
};

} // namespace game::effects
