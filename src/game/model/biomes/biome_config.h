// BiomeConfig: one biome, as authored: its rooms in order (the last is the boss
// room), its dungeon and its tuning. Read-only while the game runs; a run copies
// the chosen biome by value when it starts.
//
// A biome needs at least one room: content without any is an error. The model
// cannot name the enemies' data, so the boss and the previewed enemies name
// content definitions, which content must point at ones of kind Enemy.
// The model cannot name the hazards' and effects' types either: the hazard
// templates must carry a Hazard at their roots and the telegraphs a VFX, or the
// dungeon places none of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/scene_object.h>
#include <engine/text/localized_string.h>
#include <game/model/biomes/level_config.h>
#include <game/model/checked_record_kind.h>
#include <game/model/content/content_definition.h>
#include <game/model/items/resource.h>

namespace engine {
template <class K>
struct FieldKind;
}

namespace game::model {

class BiomeConfig {
public:
    using const_iterator = std::vector<LevelConfig>::const_iterator;

    /// Authored as `_levelConfigs` and the public fields by their names.
    static void Describe(engine::Schema<BiomeConfig>& schema);

    /// The number of rooms.
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_levelConfigs.size()); }
    /// The room at this index; raises engine::IndexOutOfRangeError outside 0 to Count() - 1.
    const LevelConfig& operator[](std::int32_t index) const;
    std::span<const LevelConfig> LevelConfigs() const noexcept { return _levelConfigs; }
    const_iterator begin() const noexcept { return _levelConfigs.begin(); }
    const_iterator end() const noexcept { return _levelConfigs.end(); }

    /// The spice that resource bags of this biome drop; none: the biome has no spice bags.
    engine::Ref<const Resource> spiceDrop;
    /// The biome's dungeon, instantiated under the dungeon group when a run in it starts.
    engine::TemplateRef<engine::SceneObject> dungeonTemplate;
    /// The biome's display name.
    engine::LocalizedString name;
    /// The picture shown in the biome selection.
    engine::Sprite selectionPreviewImage;
    /// The enemies presented in the biome selection, in its slots' order; each of kind Enemy.
    std::vector<engine::Ref<const ContentDefinition>> selectionPreviewEnemies;
    /// The hazard the rooms' first patterns place, and the effect that announces each one.
    engine::TemplateRef<engine::SceneObject> hazard;
    engine::TemplateRef<engine::SceneObject> hazardTelegraph;
    /// The hazard of the rooms' second patterns, and its announcing effect.
    engine::TemplateRef<engine::SceneObject> secondaryHazard;
    engine::TemplateRef<engine::SceneObject> secondaryHazardTelegraph;
    /// The boss that the last room brings, of kind Enemy; none: the biome has no boss.
    engine::Ref<const ContentDefinition> endBoss;
    /// The boss's health, overriding its enemy data's.
    float endBossHealth = 0.f;
    /// Seconds of hunger timer lost per second of run time (1: real speed).
    float hungerDrainMultiplier = 1.f;
    /// The scene's global light is off during runs in this biome.
    bool turnOffTheLights = false;

private:
    std::vector<LevelConfig> _levelConfigs;
};

/// What is wrong with a biome as content set it, or none.
std::optional<FieldProblem> ContentProblem(const BiomeConfig& biome);

} // namespace game::model

// Content reads a biome through a kind that checks it (biomes_types.cpp).
template <>
struct engine::FieldKind<game::model::BiomeConfig>;
