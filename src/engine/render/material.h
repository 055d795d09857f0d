// Material: a shader with values for its named properties (uniforms of those
// names), a set of keywords (compiled in as `#define`s, one program variant
// per set) and a blend mode.
//
// Renderers share materials (std::shared_ptr): changing a shared one changes
// every renderer that uses it. Renderer::MaterialInstance gives a renderer a
// copy of its own instead. Properties the shader does not declare are kept and
// ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/render/shader.h>
#include <engine/render/shader_ids.h>
#include <engine/render/texture.h>

namespace engine {

enum class BlendMode : std::uint8_t {
    Alpha,         ///< Straight alpha over what is there.
    Premultiplied, ///< Colour already multiplied by its alpha.
    Additive,      ///< Adds colour times alpha: glows, light.
    Multiply,      ///< Multiplies what is there: shadows, tints.
    Opaque,        ///< Replaces what is there.
};

class Material {
public:
    enum class Kind : std::uint8_t { Float, Vector, Texture };
    struct Property {
        int id = 0;
        Kind kind = Kind::Float;
        Vector4 value{0.f};
        std::shared_ptr<Texture> texture;
    };

    /// Raises ArgumentNullError without a shader.
    explicit Material(std::shared_ptr<const Shader> shader, BlendMode blend = BlendMode::Alpha);
    static std::shared_ptr<Material> Create(std::shared_ptr<const Shader> shader,
                                            BlendMode blend = BlendMode::Alpha) {
        return std::make_shared<Material>(std::move(shader), blend);
    }
    /// The material of renderers that name none: content/shaders/sprite.glsl with alpha blending,
    /// made on first use in each world. Raises ShaderError when that shader cannot be read.
    static const std::shared_ptr<Material>& DefaultSprite();
    /// A copy with its own properties and keywords.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<const Shader>& GetShader() const noexcept { return _shader; }
    void SetShader(std::shared_ptr<const Shader> shader);
    BlendMode Blend() const noexcept { return _blend; }
    void SetBlend(BlendMode blend);

    void SetFloat(std::string_view name, float value) { SetFloat(ShaderIds::Property(name), value); }
    void SetFloat(int id, float value);
    void SetVector(std::string_view name, Vector4 value) { SetVector(ShaderIds::Property(name), value); }
    void SetVector(int id, Vector4 value);
    void SetColor(std::string_view name, Color value) { SetColor(ShaderIds::Property(name), value); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(ShaderIds::Property(name), std::move(texture));
    }
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    bool HasProperty(std::string_view name) const { return Find(ShaderIds::Property(name)) != nullptr; }
    /// The value set, or 0 (a texture: none) when the property was never set.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;
    KeywordSet Keywords() const noexcept { return _keywords; }

    std::span<const Property> Properties() const noexcept { return _properties; }
    /// Whether drawing with `other` gives the same picture as drawing with this: the same shader,
    /// blend and keywords, and the same properties set to the same values. Copies that nobody
    /// changed draw alike, so the renderers that hold them can share a batch.
    bool DrawsLike(const Material& other) const noexcept;
    /// Grows on every change, so that drawing re-applies the properties only when needed.
    std::uint64_t Version() const noexcept { return _version; }

private:
    const Property* Find(int id) const noexcept;
    Property& Slot(int id, Kind kind);
    void Changed() noexcept;

    std::shared_ptr<const Shader> _shader;
    BlendMode _blend;
    std::vector<Property> _properties; ///< In the order first set.
    KeywordSet _keywords = 0;
    std::uint64_t _version = 0;
};

} // namespace engine
