// ReleaseEffectOnRoomChange: gives a pooled effect back to its pool when the
// room changes behind the transition's cover, and when the run's screen closes.
// A hazard's warning gives itself back at the end of its own feedback, which
// can outlast the cover: one that popped up just before the cook took the door
// would otherwise still stand in the next room, warning of nothing. Put it
// beside the effect's `VFX` on the telegraph template.
//
//   components:
//     VFXSprite: { _spriteRenderer: Sign }
//     ReleaseEffectOnRoomChange: {}
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace game::dungeon {

class ReleaseEffectOnRoomChange final : public engine::Component {
public:
    static void Describe(engine::Schema<ReleaseEffectOnRoomChange>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Unsubscribe();
    void ReleaseEffect();
};

} // namespace game::dungeon
