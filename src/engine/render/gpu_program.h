// The GPU side of one shader pass with one set of keywords: a linked program
// and what drawing needs to know of its uniforms. Internal to the render
// module; only the render device makes these.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <engine/render/shader.h>
#include <engine/render/shader_ids.h>

namespace engine::detail {

/// Texture units: the draw's texture, the light buffer, the mask; material textures follow.
inline constexpr int MAIN_TEXTURE_UNIT = 0;
inline constexpr int LIGHT_TEXTURE_UNIT = 1;
inline constexpr int MASK_TEXTURE_UNIT = 2;
inline constexpr int FIRST_MATERIAL_UNIT = 3;

class GpuProgram {
public:
    struct Uniform {
        int property = 0; ///< ShaderIds::Property of its name.
        std::int32_t location = -1;
        std::uint32_t type = 0; ///< The GL type.
        int unit = -1;          ///< Samplers: their texture unit.
    };

    /// Compiles and links the pass with these keywords. Raises ShaderError naming the file, the
    /// pass, the stage and the driver's reason.
    GpuProgram(const Shader& shader, int pass, KeywordSet keywords);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    std::uint32_t Name() const noexcept { return _program; }
    std::int32_t ViewProjection() const noexcept { return _viewProjection; }
    std::int32_t ScreenSize() const noexcept { return _screenSize; }
    /// Uniforms that materials set, by property.
    const std::vector<Uniform>& MaterialUniforms() const noexcept { return _uniforms; }

private:
    std::uint32_t _program = 0;
    std::int32_t _viewProjection = -1;
    std::int32_t _screenSize = -1;
    std::vector<Uniform> _uniforms;
};

} // namespace engine::detail
