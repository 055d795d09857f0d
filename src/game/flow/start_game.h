// StartGame: decides, once, how play begins when the game scene starts. After
// any earlier run the kitchen shows and its music fades in; on the very first
// launch the save is written and a run starts at once, without the kitchen.
// Then the component removes itself.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::flow {

class StartGame final : public engine::Component {
public:
    /// Seconds of the kitchen music's fade-in at the start of play.
    static constexpr float KITCHEN_MUSIC_FADE_SECONDS = 0.5f;

    static void Describe(engine::Schema<StartGame>& schema);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::SceneObject> _kitchen;
};

} // namespace game::flow
