#include <engine/content/content_registry.h>
#include <game/model/items/item_types.h>
#include <game/model/items/recipe.h>

namespace game::model {

void RegisterItemTypes(engine::ContentRegistry& registry) {
    registry.AddEnum<ResourceType>("ResourceType", {{"Ingredient", ResourceType::Ingredient},
                                                    {"Gold", ResourceType::Gold},
                                                    {"TaskCurrency", ResourceType::TaskCurrency},
                                                    {"SecondaryCurrency", ResourceType::SecondaryCurrency},
                                                    {"BossCurrency", ResourceType::BossCurrency}});
    registry.AddRecord<ResourceStack>("ResourceStack");
    registry.AddDataAsset<Resource>("Resource");
    registry.AddDataAsset<Recipe>("Recipe");
}

} // namespace game::model
