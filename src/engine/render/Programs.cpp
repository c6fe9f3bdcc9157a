#include "engine/render/Programs.h"

#include "support/Log.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_textureSlot;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_textureSlot;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_textureSlot = a_textureSlot;
})";

constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_textureSlot;
)";

constexpr const char* kOpaqueCopySource = R"(
uniform sampler2D u_texture;
void main() { gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, 1.0); })";

/// This version of the language cannot index samplers by a variable, so the slot is found by halving its range.
std::string samplingCode(std::size_t first, std::size_t count)
{
    if (count == 1)
        return fmt::format("texel = texture2D(u_texture{}, v_texCoord);", first);
    const std::size_t half = count / 2;
    return fmt::format("if (v_textureSlot < {}.5) {{ {} }} else {{ {} }}", first + half - 1, samplingCode(first, half),
                       samplingCode(first + half, count - half));
}

std::string fragmentSource(std::size_t textureCount)
{
    std::string source = kFragmentHead;
    for (std::size_t slot = 0; slot < textureCount; ++slot)
        source += fmt::format("uniform sampler2D u_texture{};\n", slot);
    return source + fmt::format("void main() {{ vec4 texel = vec4(1.0); {} gl_FragColor = texel * v_color; }}",
                                textureCount > 0 ? samplingCode(0, textureCount) : "");
}

template <class GetLog>
void logProblem(GLuint object, GetLog getLog)
{
    std::array<char, 512> text{};
    getLog(object, text.size(), nullptr, text.data());
    support::log::warning("cannot build a shader: {}", text.data());
}

void attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        logProblem(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

Programs::Program build(const std::string& vertexSource, const std::string& fragmentSource)
{
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glBindAttribLocation(program, Programs::kPosition, "a_position");
    glBindAttribLocation(program, Programs::kColor, "a_color");
    glBindAttribLocation(program, Programs::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, Programs::kTextureSlot, "a_textureSlot");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logProblem(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        return {};
    }
    return {program, glGetUniformLocation(program, "u_projection")};
}

} // namespace

const Programs::Program& Programs::standard(std::size_t textureCount)
{
    // Powers of two only, because every new program stalls a frame while it compiles.
    const std::size_t samplers = textureCount > 0 ? std::bit_ceil(textureCount) : 0;
    const auto [entry, isNew] = m_standard.try_emplace(samplers);
    Program& program = entry->second;
    if (isNew) {
        program = build(kVertexSource, fragmentSource(samplers));
        glUseProgram(program.handle);
        for (std::size_t slot = 0; slot < samplers; ++slot)
            glUniform1i(glGetUniformLocation(program.handle, fmt::format("u_texture{}", slot).c_str()),
                        static_cast<GLint>(slot));
    }
    return program;
}

const Programs::Program& Programs::opaqueCopy()
{
    if (!m_opaqueCopy)
        m_opaqueCopy = build(kVertexSource, std::string(kFragmentHead) + kOpaqueCopySource);
    return *m_opaqueCopy;
}

const Programs::Program& Programs::custom(const Shader& shader)
{
    const auto [entry, isNew] = m_custom.try_emplace(shader.getVertexSource() + shader.getFragmentSource());
    if (isNew)
        entry->second = build(shader.getVertexSource(), shader.getFragmentSource());
    return entry->second.handle != 0 ? entry->second : standard(1);
}

} // namespace engine
