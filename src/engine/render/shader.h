// Shader: a GLSL ES 3.00 program as authored in content/shaders/<name>.glsl.
// A file holds one or more passes; the text before the first pass is shared
// by all of them, and each pass's text holds both stages:
//
//   // content/shaders/sprite.glsl
//   uniform sampler2D u_mainTexture;      // shared by every pass
//   #pass Default
//   #ifdef VERTEX
//   ...
//   #endif
//   #ifdef FRAGMENT
//   ...
//   #endif
//   #pass Silhouette Silhouette           // name, then the pass's tags
//   ...
//
// A file without "#pass" is one pass named "Default". The render system puts
// `#version 300 es`, the stage (VERTEX or FRAGMENT) and the enabled keywords
// (each `#define NAME 1`) in front, and keeps the file's line numbers, so
// that the driver's messages point into the file.
//
// A line `#include "common/sprite.glsl"` stands for that file's text, named
// from content/shaders and written out where the line stands (includes may
// include in turn). A file is written out once in each pass: again in the same
// pass, or in a pass after the shared text held it, the line stands for
// nothing. An include stands outside any #if block, and an included file
// starts no pass. A missing file, a name that leaves content/shaders, and a
// file that comes round to include itself are errors that name the including
// file and line. The driver numbers the shader's own file 0 and the included
// files from 1 in the order first met (`Includes()`), so "2:14" is line 14 of
// the second. Files under content/shaders/common/ are pieces to include, not
// shaders of their own.
//
// What the engine feeds every shader:
//   in vec2 a_position; in vec2 a_uv; in vec4 a_color;     (vertex attributes 0, 1, 2)
//   uniform mat4 u_viewProjection;                          (world or screen to clip space)
//   uniform sampler2D u_mainTexture;                        (the draw's texture, white if none)
//   uniform sampler2D u_lightTexture;   with LIGHTS         (the light buffer; see lights)
//   uniform sampler2D u_maskTexture;    with MASK_INSIDE or MASK_OUTSIDE (sprite-mask coverage)
//   uniform vec4 u_screenSize;                              (width, height, 1/width, 1/height)
// Material properties set uniforms of their own names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/core/errors.h>

namespace engine {

/// A shader that cannot be read or compiled: the message names its file and the driver's reason.
class ShaderError : public Error {
public:
    using Error::Error;
};

struct ShaderPass {
    std::string name;
    std::vector<std::string> tags;
    std::string source; ///< Both stages, as written, includes written out.
    int firstLine = 1;  ///< The file's line of the source's first line.

    bool HasTag(std::string_view tag) const;
};

class Shader {
public:
    /// The folder of content/shaders whose files are pieces for shaders to include.
    static constexpr std::string_view PIECES_FOLDER = "common";

    /// The shader content/shaders/<name>.glsl (of Paths::ContentFolder()), read once per world; a
    /// name may hold folders ("Hidden/Blur" is content/shaders/Hidden/Blur.glsl).
    /// Raises ShaderError when it is missing or malformed.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    /// A shader from text; `file` names it in messages. Its includes are read from
    /// `includeFolder`, or content/shaders when that is empty.
    static std::shared_ptr<const Shader> FromSource(std::string name, std::string file, std::string_view text,
                                                    const std::filesystem::path& includeFolder = {});

    const std::string& Name() const noexcept { return _name; }
    const std::string& File() const noexcept { return _file; }
    const std::string& Common() const noexcept { return _common; }
    int CommonFirstLine() const noexcept { return 1; }
    std::span<const ShaderPass> Passes() const noexcept { return _passes; }
    /// The included files by the driver's source number less one, named from the include folder.
    std::span<const std::string> Includes() const noexcept { return _includes; }
    /// The index of the pass of this name, or -1.
    int FindPass(std::string_view name) const noexcept;
    /// The index of the first pass with this tag, or -1.
    int FindPassWithTag(std::string_view tag) const noexcept;
    /// A number no other shader of this process has.
    std::uint64_t Serial() const noexcept { return _serial; }

private:
    std::string _name;
    std::string _file;
    std::string _common;
    std::vector<ShaderPass> _passes;
    std::vector<std::string> _includes;
    std::uint64_t _serial = 0;
};

} // namespace engine
