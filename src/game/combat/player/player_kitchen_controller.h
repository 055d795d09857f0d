// PlayerKitchenController: the cook in the kitchen, on the kitchen character's
// object. Kitchen stations find the cook's collider through it. The latest one
// created is the Instance.
#pragma once

#include <engine/scene/scene_singleton.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class PlayerKitchenController final : public engine::SceneSingleton<PlayerKitchenController> {
public:
    static void Describe(engine::Schema<PlayerKitchenController>& schema);
};

} // namespace game::combat
