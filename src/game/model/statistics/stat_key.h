// StatKind and StatKey: which counter of the gameplay statistics a task or a
// listener means. Kinds 5 to 7 are counted per piece of content and carry it;
// kinds 8 to 10 are counted per biome and carry the biome; the totals carry
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <engine/core/ref.h>
#include <game/model/content/content_definition.h>

namespace game::model {

enum class StatKind : std::uint8_t {
    TotalEnemiesKilled = 0,
    TotalDishesCooked = 1,
    TotalResourcesGathered = 2,
    TotalMoneyEarned = 3, ///< units of Gold resources gathered
    TotalSkillsBought = 4,
    EnemyKilledById = 5,
    DishCookedById = 6,
    ResourceGatheredById = 7,
    EnemiesKilledInBiome = 8,
    DishesCookedInBiome = 9,
    ResourcesGatheredInBiome = 10,
};

namespace StatKindExtensions {
constexpr bool IDDependant(StatKind kind) noexcept {
    return kind >= StatKind::EnemyKilledById && kind <= StatKind::ResourceGatheredById;
}
constexpr bool BiomeDependant(StatKind kind) noexcept {
    return kind > StatKind::ResourceGatheredById;
}
} // namespace StatKindExtensions

class StatKey {
public:
    StatKey() = default;
    explicit StatKey(StatKind kind) noexcept
        : _kind(kind) {}
    StatKey(StatKind kind, const ContentDefinition* content) noexcept
        : _kind(kind)
        , _content(content) {}
    StatKey(StatKind kind, BiomeId biome) noexcept
        : _kind(kind)
        , _biome(biome) {}

    StatKind Kind() const noexcept { return _kind; }
    bool HasId() const noexcept { return StatKindExtensions::IDDependant(_kind); }
    bool HasBiome() const noexcept { return StatKindExtensions::BiomeDependant(_kind); }
    /// The content of a key of kinds 5 to 7, or nullptr (a task authored without it).
    const ContentDefinition* Content() const noexcept { return _content.TryGet(); }
    BiomeId Biome() const noexcept { return _biome; }

    /// Equal kinds, and then the same content object (kinds 5 to 7) or the same
    /// biome (kinds 8 and above); for the totals the kind alone decides.
    friend bool operator==(const StatKey& a, const StatKey& b) noexcept {
        if (a._kind != b._kind) return false;
        if (a.HasId()) return a._content == b._content;
        if (a.HasBiome()) return a._biome == b._biome;
        return true;
    }

    std::size_t Hash() const noexcept {
        const std::size_t kind = static_cast<std::size_t>(_kind);
        if (HasId()) return kind * 31u + std::hash<engine::Ref<const ContentDefinition>>{}(_content);
        if (HasBiome()) return kind * 31u + static_cast<std::size_t>(_biome);
        return kind;
    }

private:
    StatKind _kind = StatKind::TotalEnemiesKilled;
    // A key means one of the two, by its kind; the other stays unset.
    engine::Ref<const ContentDefinition> _content;
    BiomeId _biome = BiomeId::None;
};

} // namespace game::model

template <>
struct std::hash<game::model::StatKey> {
    std::size_t operator()(const game::model::StatKey& key) const noexcept { return key.Hash(); }
};
