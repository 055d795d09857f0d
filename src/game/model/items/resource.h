// Resource: authored content the bank holds and the kitchen trades in:
// ingredients (what recipes use and the pot takes) and the currencies.
//
//   type: Resource
//   fields:
//     id: 3f2a9c0d41b7e6583c1d0f9a2b4e7c61
//     biome: Biome1
//     displayName: Resources/Goo
//     type: Ingredient
#pragma once

#include <cstdint>

#include <engine/text/localized_string.h>
#include <game/model/content/content_definition.h>

namespace game::model {

/// `Max` is the number of types; no resource has it.
enum class ResourceType : std::int32_t {
    Ingredient = 0,
    Gold = 1,
    TaskCurrency = 2,
    SecondaryCurrency = 3,
    BossCurrency = 4,
    Max = 5,
};

class Resource final : public ContentDefinition {
public:
    static void Describe(engine::Schema<Resource>& schema) {
        DescribeDefinition(schema);
        schema.Field("displayName", &Resource::_displayName);
        schema.Field("type", &Resource::_type);
    }

    /// The name shown for the resource.
    const engine::LocalizedString& DisplayName() const noexcept { return _displayName; }
    ResourceType Type() const noexcept { return _type; }
    ContentKind Kind() const noexcept override { return ContentKind::Resource; }

private:
    engine::LocalizedString _displayName;
    ResourceType _type = ResourceType::Ingredient;
};

} // namespace game::model
