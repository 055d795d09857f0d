// RoomDecorationVariation: a room that looks different from visit to visit.
// Its children are the variants; whenever a run starts and whenever the cook
// moves on to the next room, it shows between `minEnabledChildren` and
// `maxEnabledChildren` of them (each count as likely, clamped to the number of
// children), picked at random, and hides the rest. Merely switching it on
// again changes nothing.
//
//   components:
//     RoomDecorationVariation: { minEnabledChildren: 1, maxEnabledChildren: 2 }
//   children:
//     Cobwebs: { ... }
//     Puddle: { ... }
//     Bones: { ... }
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace game::dungeon {

class RoomDecorationVariation final : public engine::Component {
public:
    static void Describe(engine::Schema<RoomDecorationVariation>& schema);

    /// Shows a new random choice of the children.
    void RandomizeChildren();

    std::int32_t minEnabledChildren = 0;
    std::int32_t maxEnabledChildren = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Unsubscribe();
};

} // namespace game::dungeon
