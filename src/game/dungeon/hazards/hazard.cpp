#include <foundation/pooling/multi_pool.h>
#include <game/dungeon/hazards/hazard.h>

namespace game::dungeon {

void Hazard::Describe(engine::Schema<Hazard>& schema) {
    schema.Field("_applySpawnRotation", &Hazard::_applySpawnRotation);
    // A strike that ends by itself gives itself back from its own feedback.
    schema.Operation("Release", &Hazard::Release);
}

void Hazard::Release() {
    foundation::PoolableExtensions::Release(*this);
}

} // namespace game::dungeon
