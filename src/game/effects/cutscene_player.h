// CutscenePlayer: a feedback player that plays a cutscene as its authored
// sequence and lets the player advance it with the "UI" map's submit or
// advance-slide input (a sequence held at a hold goes on to the next one). The
// cutscene's own sequence ends by destroying the cutscene.
#pragma once

#include <engine/content/template.h>
#include <engine/feedback/feedback_player.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace game::effects {

class CutscenePlayer final : public engine::FeedbackPlayer {
public:
    /// Makes an instance of the cutscene at the origin and completes when that instance has
    /// destroyed itself. The token ends the wait as cancelled; the instance is left alone.
    static engine::Task<> CompleteCutscene(engine::TemplateRef<CutscenePlayer> cutscene,
                                           engine::CancellationToken token);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::effects
