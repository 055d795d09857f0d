// FlipMovementOnCollision: the room's border mirrors enemies' headings. Each
// frame it reads the confiner's last pass: every confined EnemyMovement that
// was pushed back inside while heading into the wall (by more than 0.01 along
// the wall's normal) gets its heading reflected off that wall. Only enemies
// whose template confines their EnemyMovement to the border take part.
//
//   components:
//     FlipMovementOnCollision: { _confiner: Border }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::dungeon {
class LevelBorderConfiner;
}

namespace game::combat {

class FlipMovementOnCollision final : public engine::Component {
public:
    static void Describe(engine::Schema<FlipMovementOnCollision>& schema);

protected:
    void OnUpdate() override;

private:
    engine::Ref<dungeon::LevelBorderConfiner> _confiner;
};

} // namespace game::combat
