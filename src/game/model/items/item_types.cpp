/*
 * Makes the item types known to the content registry under the names that content uses, and binds
 * the keys of a drop profile to its members.
 */
#include <engine/content/content_registry.h>
#include <engine/content/schema.h>
#include <game/model/items/drop_profile.h>
#include <game/model/items/item_types.h>
#include <game/model/items/recipe.h>

namespace game::model {

void DropProfile::Describe(engine::Schema<DropProfile>& schema) {
    schema.Field("resource", &DropProfile::resource);
    schema.Field("amount", &DropProfile::amount);
    // Both bounds are themselves allowed: 0 never drops and 1 leaves nothing to chance.
    schema.Field("spawnChance", &DropProfile::spawnChance).AtLeast(0.f).AtMost(1.f);
}

void RegisterItemTypes(engine::ContentRegistry& registry) {
    // Max is left out because it is a count, so no authored resource can name it as its type.
    registry.AddEnum<ResourceType>("ResourceType", {{"Ingredient", ResourceType::Ingredient},
                                                    {"Gold", ResourceType::Gold},
                                                    {"TaskCurrency", ResourceType::TaskCurrency},
                                                    {"SecondaryCurrency", ResourceType::SecondaryCurrency},
                                                    {"BossCurrency", ResourceType::BossCurrency}});
    // This is the same type as Recipe::Entry, so the one record serves recipe ingredients as well.
    registry.AddRecord<ResourceStack>("ResourceStack");
    registry.AddDataAsset<Resource>("Resource");
    registry.AddDataAsset<Recipe>("Recipe");
    // The integer range of its amount may be registered by another folder too.
    if (!registry.FindType(typeid(foundation::MinMaxInt)))
        registry.AddRecord<foundation::MinMaxInt>("MinMaxInt");
    // The amount member is a MinMaxInt, which is registered by this point, either just above or by
    // an earlier caller.
    registry.AddRecord<DropProfile>("DropProfile");
}

} // namespace game::model
