// ContentDefinition: the base of every piece of authored content that the save
// or the statistics name (resources, recipes, enemies, tasks). It carries a
// stable identifier, unique among all definitions, its icon, and the biome it
// belongs to.
//
// Items, inventories and statistics keys compare definition objects; the
// identifier exists for the save and for counters keyed by content. A subclass
// authors these fields through DescribeDefinition:
//
//   static void Describe(engine::Schema<Resource>& schema) {
//       DescribeDefinition(schema);
//       schema.Field("type", &Resource::_type);
//   }
//
// so that its file reads `id: 3f2a9c0d41b7e6583c1d0f9a2b4e7c61`, `icon: icons/goo`
// (a sprite, "<atlas>/<name>") and `biome: Biome2`.
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/sprite.h>
#include <engine/scene/data_asset.h>
#include <game/model/content/biome_id.h>
#include <game/model/content/content_id.h>
#include <game/model/content/content_id_field.h>

namespace game::model {

/// What a definition is, for the code that counts and sorts content without
/// knowing every subclass. Subclasses above this layer (enemies) answer too.
enum class ContentKind : std::uint8_t { Other, Resource, Recipe, Enemy };

class ContentDefinition : public engine::DataAsset {
public:
    const ContentId& Id() const noexcept { return _id; }
    /// The picture of the content in lists, slots and towers; empty when none is authored.
    const engine::Sprite& Icon() const noexcept { return _icon; }
    BiomeId Biome() const noexcept { return _biome; }
    virtual ContentKind Kind() const noexcept { return ContentKind::Other; }

    /// Two definitions are the same content when their identifiers are equal,
    /// even as two objects.
    bool Equals(const ContentDefinition& other) const noexcept { return _id == other._id; }

protected:
    ContentDefinition() = default;

    template <class T>
    static void DescribeDefinition(engine::Schema<T>& schema) {
        schema.Field("id", &ContentDefinition::_id).Required();
        schema.Field("icon", &ContentDefinition::_icon);
        schema.Field("biome", &ContentDefinition::_biome);
    }

private:
    ContentId _id;
    engine::Sprite _icon;
    BiomeId _biome = BiomeId::None;
};

} // namespace game::model
