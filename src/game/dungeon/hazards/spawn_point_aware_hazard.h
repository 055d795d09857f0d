// ISpawnPointAwareHazard: a hazard component that needs to know the spawn point
// it came out of (a goo stream, to drive the light of its sewer opening). The
// scheduler tells it right after placing the hazard at an authored spawn point;
// a hazard placed anywhere else is never told.
#pragma once

#include <foundation/scene/engine_object_interfaces.h>

namespace engine {
class SceneObject;
}

namespace game::dungeon {

class ISpawnPointAwareHazard : public virtual foundation::IScriptBehaviour {
public:
    virtual void InitializeSpawnContext(engine::SceneObject& spawnPoint) = 0;
};

} // namespace game::dungeon
