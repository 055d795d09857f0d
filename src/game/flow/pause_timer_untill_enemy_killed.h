// PauseTimerUntillEnemyKilled: the very first run's gentle start. The hunger
// timer stands at infinity until the player scores the first kill, then starts
// from its full value. On any later launch the component removes itself at once.
#pragma once

#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::flow {

class PauseTimerUntillEnemyKilled final : public engine::Component {
public:
    static void Describe(engine::Schema<PauseTimerUntillEnemyKilled>& schema);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunStarted();
    engine::Task<> HoldTimer(engine::CancellationToken token);

    bool _listening = true; ///< Until the first run start.
};

} // namespace game::flow
