// VolumeController: a placeholder that scenes may carry beside the music. It
// has no fields and does nothing; the user's volumes act on the mixer.
#pragma once

#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::flow {

class VolumeController final : public engine::Component {
public:
    static void Describe(engine::Schema<VolumeController>& /*schema*/) {}
};

} // namespace game::flow
