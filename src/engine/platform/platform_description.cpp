/*
 * Keeps one shared description, built at first use; Describe replaces it whole, so fields the
 * caller leaves alone return to their defaults.
 */
#include <engine/core/static_state.h>
#include <engine/platform/platform_description.h>

namespace engine::Platform {
namespace {

Static<PlatformDescription>& State() {
    static Static<PlatformDescription> description;
    return description;
}

} // namespace

const PlatformDescription& Description() noexcept {
    return State().Get();
}

void Describe(const PlatformDescription& description) {
    State().Set(description);
}

} // namespace engine::Platform
