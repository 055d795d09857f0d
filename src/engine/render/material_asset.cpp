/*
 * Turns a material asset's authored fields into one live Material. The Describe functions bind
 * content names to members, and OnEnable builds from those members, so Shared() hands out either a
 * complete material or none.
 */
#include <engine/core/log.h>
#include <engine/render/material_asset.h>

namespace engine {

void MaterialProperty::Describe(Schema<MaterialProperty>& schema) {
    schema.Field("name", &MaterialProperty::name).Required();
    schema.Field("value", &MaterialProperty::value);
    schema.Field("color", &MaterialProperty::color);
    schema.Field("vector", &MaterialProperty::vector);
    schema.Field("texture", &MaterialProperty::texture);
}

void MaterialAsset::Describe(Schema<MaterialAsset>& schema) {
    schema.Field("shader", &MaterialAsset::_shader);
    schema.Field("blend", &MaterialAsset::_blend);
    schema.Field("keywords", &MaterialAsset::_keywords);
    schema.Field("properties", &MaterialAsset::_properties);
}

void MaterialAsset::OnEnable() {
    // Enabling again keeps the first material, so renderers that share it are not split from later
    // ones.
    if (_material) return;
    try {
        auto material = Material::Create(Shader::Find(_shader), _blend);
        for (const std::string& keyword : _keywords)
            material->EnableKeyword(keyword);
        for (const MaterialProperty& property : _properties) {
            if (property.value) material->SetFloat(property.name, *property.value);
            if (property.color) material->SetColor(property.name, *property.color);
            // With both a color and a vector, the vector wins: SetColor stores through SetVector
            // under the same id.
            if (property.vector) material->SetVector(property.name, *property.vector);
            if (property.texture) material->SetTexture(property.name, property.texture.GetTexture());
        }
        // Stored last, so an Error thrown above leaves no half-filled material, and the next
        // enable tries again.
        _material = std::move(material);
    } catch (const Error& error) {
        Log::Error(error.what(), *this);
    }
}

} // namespace engine
