// RunTimeDriver: the scene component that steps the run clock, once a frame
// and once a physics step, before every other component of the game. The first
// driver registers itself and restarts the clock; a later one removes itself
// (the component only), so the clock advances once a frame. Without a driver
// the clock stands still.
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>

namespace game::flow {

class RunTimeDriver final : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -1'000'000'000;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    inline static engine::Static<engine::Ref<RunTimeDriver>> s_instance;
};

} // namespace game::flow
