/*
 * Registers the enum BiomeId and the data asset ContentLookup with the given content registry
 * under their text names; the enum's table pairs each listed name with its value.
 */
#include <engine/content/content_registry.h>
#include <game/model/content/content_lookup.h>
#include <game/model/content/content_types.h>

namespace game::model {

void RegisterContentTypes(engine::ContentRegistry& registry) {
    registry.AddEnum<BiomeId>("BiomeId", {{"None", BiomeId::None},
                                          {"Biome1", BiomeId::Biome1},
                                          {"Biome2", BiomeId::Biome2},
                                          {"Biome3", BiomeId::Biome3},
                                          {"Biome4", BiomeId::Biome4}});
    registry.AddDataAsset<ContentLookup>("ContentLookup");
}

} // namespace game::model
