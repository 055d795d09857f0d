/*
 * Forwards an effect's release to the shared routine for pooled objects.
 */
#include <foundation/pooling/multi_pool.h>
#include <game/effects/vfx.h>

namespace game::effects {

void VFX::Release() {
    foundation::PoolableExtensions::Release(*this);
}

} // namespace game::effects
