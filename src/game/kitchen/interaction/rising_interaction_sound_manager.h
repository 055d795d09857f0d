// RisingInteractionSoundManager: the kitchen's rising sounds by kind. Stations
// play a kind; the manager plays its controller, and nothing while its own
// object is inactive in the hierarchy (the kitchen hidden during a run). A kind
// without a controller is silent.
//
//   components:
//     RisingInteractionSoundManager:
//       SoundControllers:
//         - { type: PlayerInteraction, controller: Throw }
//         - { type: ShopSale, controller: Sale }
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::kitchen {

class RisingInteractionSoundManager final : public engine::SceneSingleton<RisingInteractionSoundManager> {
public:
    using SoundType = kitchen::SoundType;

    static void Describe(engine::Schema<RisingInteractionSoundManager>& schema);

    void PlaySound(SoundType soundType);
    /// The same through the scene's manager, when there is one.
    static void Play(SoundType soundType);

    /// One entry of the map from kind to controller.
    struct Mapping {
        SoundType type = SoundType::PlayerInteraction;
        engine::Ref<RisingInteractionSoundController> controller;
        static void Describe(engine::Schema<Mapping>& schema);
    };

private:
    /// The map from kind to controller, authored as a list; the first entry of a kind counts.
    std::vector<Mapping> SoundControllers;
};

} // namespace game::kitchen
