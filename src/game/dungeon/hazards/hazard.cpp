#include <foundation/pooling/multi_pool.h>
#include <game/dungeon/hazards/hazard.h>

namespace game::dungeon {

void Hazard::Describe(engine::Schema<Hazard>& schema) {
    schema.Field("_applySpawnRotation", &Hazard::_applySpawnRotation);
}

void Hazard::Release() {
    foundation::PoolableExtensions::Release(*this);
}

} // namespace game::dungeon
