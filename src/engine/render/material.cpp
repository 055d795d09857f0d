/*
 * Holds a shader, a blend mode, keywords and a short list of properties, looked up by id in a
 * linear search. Setters write through Slot, which finds or adds the property, and then call
 * Changed to take a new version number. The default sprite material is shared, and made when first
 * asked for.
 */
#include <atomic>

#include <engine/core/errors.h>
#include <engine/core/static_state.h>
#include <engine/render/material.h>

namespace engine {
namespace {

class DefaultMaterial final : public StaticResettable {
public:
    std::shared_ptr<Material> material;

private:
    // Only the pointer is dropped: holders of the old material keep it alive, and the next
    // DefaultSprite call makes a new one.
    void ResetStatic() override { material.reset(); }
};

} // namespace

// The reference is to the cache itself and reads null after a reset, so copy the pointer to keep
// the material.
const std::shared_ptr<Material>& Material::DefaultSprite() {
    static DefaultMaterial cache;
    if (!cache.material) cache.material = Create(Shader::Find("sprite"));
    return cache.material;
}

Material::Material(std::shared_ptr<const Shader> shader, BlendMode blend)
    : _shader(std::move(shader))
    , _blend(blend) {
    if (!_shader) throw ArgumentNullError("shader");
    Changed();
}

// Blend, keywords and properties carry over to the new shader.
void Material::SetShader(std::shared_ptr<const Shader> shader) {
    if (!shader) throw ArgumentNullError("shader");
    _shader = std::move(shader);
    Changed();
}

void Material::SetBlend(BlendMode blend) {
    _blend = blend;
    Changed();
}

void Material::SetFloat(int id, float value) {
    Slot(id, Kind::Float).value = Vector4{value, 0.f, 0.f, 0.f};
    Changed();
}

void Material::SetVector(int id, Vector4 value) {
    Slot(id, Kind::Vector).value = value;
    Changed();
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, Kind::Texture).texture = std::move(texture);
    Changed();
}

// Compares by content, so separate materials with equal settings match. Equal counts and unique
// ids make one direction enough: {1, 2} against {2, 1} matches, {1, 2} against {1, 3} fails at 2.
// Shaders and textures are compared by pointer.
bool Material::DrawsLike(const Material& other) const noexcept {
    if (this == &other) return true;
    if (_shader != other._shader || _blend != other._blend || _keywords != other._keywords ||
        _properties.size() != other._properties.size())
        return false;
    // Few properties each, set in any order.
    for (const Property& property : _properties) {
        const Property* match = other.Find(property.id);
        if (!match || match->kind != property.kind || match->value != property.value ||
            match->texture != property.texture)
            return false;
    }
    return true;
}

// An unset name reads as 0. The kind isn't checked, so a vector property gives its x.
float Material::GetFloat(std::string_view name) const {
    const Property* property = Find(ShaderIds::Property(name));
    return property ? property->value.x : 0.f;
}

Vector4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(ShaderIds::Property(name));
    return property ? property->value : Vector4{0.f};
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Property* property = Find(ShaderIds::Property(name));
    return property ? property->texture : nullptr;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    const KeywordSet bit = ShaderIds::KeywordBit(keyword);
    const KeywordSet next = enabled ? (_keywords | bit) : (_keywords & ~bit);
    // Setting a keyword to the state it already has keeps the version.
    if (next == _keywords) return;
    _keywords = next;
    Changed();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return (_keywords & ShaderIds::KeywordBit(keyword)) != 0;
}

const Material::Property* Material::Find(int id) const noexcept {
    for (const Property& property : _properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

// Reusing the slot keeps ids unique, which DrawsLike relies on. The reference lasts only until the
// next property is added, so callers write through it at once.
Material::Property& Material::Slot(int id, Kind kind) {
    for (Property& property : _properties) {
        if (property.id != id) continue;
        property.kind = kind;
        return property;
    }
    _properties.push_back({id, kind, Vector4{0.f}, nullptr});
    return _properties.back();
}

void Material::Changed() noexcept {
    // One counter for all materials: a copy that is then changed never shares a version with its original.
    static std::atomic<std::uint64_t> versions{0};
    // The increment comes first, so the first version handed out is 1, and being atomic it gives
    // no two calls the same number.
    _version = ++versions;
}

} // namespace engine
