/*
 * Turns the names and ignored pairs read from content into a matrix of 32 rows of 32 bits, and
 * hands it to the physics world. Enabling an asset rebuilds its matrix and makes it the current
 * one; disabling the current one puts back a matrix in which every layer meets every other. The
 * name lookups read the list directly.
 */
#include <engine/core/log.h>
#include <engine/core/static_state.h>
#include <engine/physics/physics_layers.h>
#include <engine/physics/physics_world.h>

namespace engine {
namespace {

Static<Ref<PhysicsLayers>>& TheCurrent() {
    static Static<Ref<PhysicsLayers>> current;
    return current;
}

} // namespace

void PhysicsLayers::Describe(Schema<PhysicsLayers>& schema) {
    schema.Field("names", &PhysicsLayers::_names);
    schema.Field("ignoredPairs", &PhysicsLayers::_ignoredPairs);
}

PhysicsLayers* PhysicsLayers::Current() {
    return TheCurrent().Get().TryGet();
}

int PhysicsLayers::LayerOf(std::string_view name) const {
    // With a duplicate name the lowest layer wins. Names from index 32 on are never matched, which
    // keeps the shifts below 32.
    for (std::size_t i = 0; i < _names.size() && i < static_cast<std::size_t>(COUNT); ++i) {
        if (_names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view PhysicsLayers::NameOf(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _names.size() || layer >= COUNT) return {};
    return _names[static_cast<std::size_t>(layer)];
}

std::uint32_t PhysicsLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (const std::string_view name : names) {
        const int layer = LayerOf(name);
        // Names on layers 1 and 3 give 2 | 8 = 10.
        if (layer >= 0) mask |= std::uint32_t{1} << layer;
    }
    return mask;
}

void PhysicsLayers::OnEnable() {
    if (_names.size() > static_cast<std::size_t>(COUNT)) {
        Log::Error("There are 32 layers; the names after the 32nd are left out.", *this);
    }
    _matrix.fill(~std::uint32_t{0});
    for (const std::vector<std::string>& pair : _ignoredPairs) {
        if (pair.size() != 2) {
            Log::Error("An ignored pair names two layers; one of " + std::to_string(pair.size()) +
                           " is left out.",
                       *this);
            continue;
        }
        const int a = LayerOf(pair[0]);
        const int b = LayerOf(pair[1]);
        if (a < 0 || b < 0) {
            Log::Error("An ignored pair names the unknown layer \"" + (a < 0 ? pair[0] : pair[1]) +
                           "\" and is left out.",
                       *this);
            continue;
        }
        // Both rows are cleared, so the matrix stays symmetric and either row answers for the
        // pair. A pair such as [Enemy, Enemy] on layer 2 clears bit 2 of row 2 twice, which does
        // no harm.
        _matrix[static_cast<std::size_t>(a)] &= ~(std::uint32_t{1} << b);
        _matrix[static_cast<std::size_t>(b)] &= ~(std::uint32_t{1} << a);
    }
    TheCurrent() = Ref<PhysicsLayers>(*this);
    if (auto* physics = detail::PhysicsWorld::TryCurrent()) physics->SetLayerMatrix(_matrix);
}

void PhysicsLayers::OnDisable() {
    // If another asset has become current since, its matrix must stay in force.
    if (TheCurrent().Get() != Ref<PhysicsLayers>(*this)) return;
    TheCurrent() = Ref<PhysicsLayers>();
    std::array<std::uint32_t, COUNT> everything;
    everything.fill(~std::uint32_t{0});
    if (auto* physics = detail::PhysicsWorld::TryCurrent()) physics->SetLayerMatrix(everything);
}

} // namespace engine
