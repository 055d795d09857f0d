/*
 * Turns one shader pass and keyword set into a linked GL program. Source assembles the text of a
 * stage, Compile hands it to the driver, and the constructor links both stages, assigns texture
 * units and gathers the uniforms that materials set. Construction and destruction both need the GL
 * context to be current. A failed compile or link deletes the GL objects made so far and raises
 * ShaderError with the driver's log.
 */
#include <GLES3/gl3.h>

#include <engine/render/gpu_program.h>

namespace engine::detail {
namespace {

// GLSL ES wants the version line first, and the defines must precede the code that tests them.
// Both stages share one text, told apart by the stage define: VERTEX with the keyword HIGH_QUALITY
// gives the version, "#define VERTEX 1", "#define HIGH_QUALITY 1", the precisions, the common
// part, then the pass.
std::string Source(const Shader& shader, const ShaderPass& pass, KeywordSet keywords, const char* stage) {
    std::string source = "#version 300 es\n#define ";
    source += stage;
    source += " 1\n";
    for (int bit = 0; bit < 64; ++bit) {
        if (keywords & (KeywordSet{1} << bit)) source += "#define " + ShaderIds::KeywordName(bit) + " 1\n";
    }
    source += "precision highp float;\nprecision highp int;\n";
    // Source 0 is the shader's own file; its includes are numbered from 1.
    source += "#line " + std::to_string(shader.CommonFirstLine()) + " 0\n" + shader.Common();
    // Numbering starts again here, so an error on the pass's third line is reported as firstLine +
    // 2 whatever the length of the common part.
    source += "#line " + std::to_string(pass.firstLine) + " 0\n" + pass.source;
    return source;
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one byte, so a reported length of 0 still leaves a valid buffer, which the trimming
    // below empties. GL's length counts the terminator: "bad\n" arrives as 5 bytes and is trimmed
    // to "bad".
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log.empty() ? "no reason given" : log;
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& where) {
    const GLuint object = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint ok = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is copied out before the delete.
        std::string reason = InfoLog(object, false);
        glDeleteShader(object);
        throw ShaderError(where + (stage == GL_VERTEX_SHADER ? ", vertex stage" : ", fragment stage") + ": " +
                          reason);
    }
    return object;
}

} // namespace

GpuProgram::GpuProgram(const Shader& shader, int passIndex, KeywordSet keywords) {
    const ShaderPass& pass = shader.Passes()[static_cast<std::size_t>(passIndex)];
    std::string where = shader.File() + " (pass " + pass.name;
    // The driver names lines as source:line; say which file each included source is.
    for (std::size_t i = 0; i < shader.Includes().size(); ++i)
        where += (i == 0 ? "; source " : ", ") + std::to_string(i + 1) + " is " + shader.Includes()[i];
    where += ")";
    const GLuint vertex = Compile(GL_VERTEX_SHADER, Source(shader, pass, keywords, "VERTEX"), where);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, Source(shader, pass, keywords, "FRAGMENT"), where);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the vertex shader is released
        // by hand.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    // Attribute locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(_program, 0, "a_position");
    glBindAttribLocation(_program, 1, "a_uv");
    glBindAttribLocation(_program, 2, "a_color");
    glLinkProgram(_program);
    // Still attached, the shaders are only marked here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string reason = InfoLog(_program, true);
        glDeleteProgram(_program);
        throw ShaderError(where + ", linking: " + reason);
    }

    // glUniform1i writes to the program in use, so this one is made current before samplers are
    // set; it stays current afterwards.
    glUseProgram(_program);
    _viewProjection = glGetUniformLocation(_program, "u_viewProjection");
    _screenSize = glGetUniformLocation(_program, "u_screenSize");
    const std::pair<const char*, int> fixedSamplers[] = {{"u_mainTexture", MAIN_TEXTURE_UNIT},
                                                         {"u_lightTexture", LIGHT_TEXTURE_UNIT},
                                                         {"u_maskTexture", MASK_TEXTURE_UNIT}};
    for (const auto& [name, unit] : fixedSamplers) {
        const GLint location = glGetUniformLocation(_program, name);
        // The location is -1 when the pass doesn't use that sampler.
        if (location >= 0) glUniform1i(location, unit);
    }

    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = FIRST_MATERIAL_UNIT;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        const std::string_view uniformName(name, static_cast<std::size_t>(length));
        if (uniformName.starts_with("u_") || uniformName.starts_with("gl_")) continue;
        Uniform uniform{ShaderIds::Property(uniformName), glGetUniformLocation(_program, name), type, -1};
        if (type == GL_SAMPLER_2D) {
            // Only samplers use up a unit: a texture, a float and a second texture get 3, none and
            // 4. The program keeps these values from draw to draw.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        _uniforms.push_back(uniform);
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(_program);
}

} // namespace engine::detail
