#include "engine/render/Programs.h"

#include "support/Log.h"

#include "engine/core/Background.h"
#include "engine/files/Files.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <functional>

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
    std::string source = std::string(kFragmentHead) + "uniform float u_leastAlpha;\n";
    for (std::size_t slot = 0; slot < textureCount; ++slot)
        source += fmt::format("uniform sampler2D u_texture{};\n", slot);
    return source + fmt::format("void main() {{ vec4 texel = vec4(1.0); {} gl_FragColor = texel * v_color; "
                                "gl_FragColor.a = max(gl_FragColor.a, u_leastAlpha); }}",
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

bool isLinked(GLuint program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

} // namespace

/// Linked programs kept in the profile in the driver's own form. The first program that a process compiles costs the
/// software renderer nearly as much as drawing the whole first picture, and loading a kept one next to nothing. A file
/// holds the text that it was made from, with the driver's name and version, so that it is never taken for another
/// program or by another driver; one that the driver refuses all the same is compiled again and replaced.
class KeptPrograms {
public:
    /// Where the driver keeps none, or there is no profile, nothing is kept.
    KeptPrograms() : m_folder(files::writablePath().empty() ? "" : files::writablePath() + "programs/")
    {
        const auto text = [](GLenum name) {
            const auto* const value = reinterpret_cast<const char*>(glGetString(name));
            return std::string(value ? value : "");
        };
        GLint formats = 0;
        if (text(GL_EXTENSIONS).find("GL_OES_get_program_binary") != std::string::npos)
            glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
        m_get = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        m_load = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
        if (formats <= 0 || !m_get || !m_load)
            m_folder.clear();
        m_driver = text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n";
        if (!m_folder.empty())
            files::removeDraftsIn(m_folder);
    }

    /// A linked program, or 0.
    GLuint load(const std::string& sources) const
    {
        if (m_folder.empty())
            return 0;
        const std::string made = m_driver + sources;
        const auto bytes = files::read(pathOf(made));
        GLenum format = 0;
        if (!bytes || bytes->size() < made.size() + sizeof format || !bytes->starts_with(made))
            return 0;
        std::memcpy(&format, bytes->data() + made.size(), sizeof format);
        const std::size_t start = made.size() + sizeof format;
        const GLuint program = glCreateProgram();
        m_load(program, format, bytes->data() + start, static_cast<GLint>(bytes->size() - start));
        if (isLinked(program))
            return program;
        glDeleteProgram(program);
        return 0;
    }

    void keep(const std::string& sources, GLuint program) const
    {
        GLint length = 0;
        if (!m_folder.empty())
            glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
        if (length <= 0)
            return;
        const std::string made = m_driver + sources;
        GLenum format = 0;
        std::string binary(static_cast<std::size_t>(length), '\0');
        m_get(program, length, &length, &format, binary.data());
        binary.resize(static_cast<std::size_t>(length));
        std::string bytes = made;
        bytes.append(reinterpret_cast<const char*>(&format), sizeof format);
        bytes += binary;
        // Writing waits for the disk.
        background::run([path = pathOf(made), bytes = std::move(bytes)] { files::write(path, bytes); });
    }

private:
    std::string pathOf(const std::string& made) const
    {
        return m_folder + fmt::format("{:016x}", std::hash<std::string>{}(made));
    }

    std::string m_folder;
    std::string m_driver;
    PFNGLGETPROGRAMBINARYOESPROC m_get = nullptr;
    PFNGLPROGRAMBINARYOESPROC m_load = nullptr;
};

namespace {

Programs::Program locate(GLuint program)
{
    return {program, glGetUniformLocation(program, "u_projection"), glGetUniformLocation(program, "u_leastAlpha")};
}

Programs::Program build(const KeptPrograms& kept, const std::string& vertexSource, const std::string& fragmentSource)
{
    const std::string sources = vertexSource + '\0' + fragmentSource;
    if (const GLuint program = kept.load(sources)) {
        return locate(program);
    }
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glBindAttribLocation(program, Programs::kPosition, "a_position");
    glBindAttribLocation(program, Programs::kColor, "a_color");
    glBindAttribLocation(program, Programs::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, Programs::kTextureSlot, "a_textureSlot");
    glLinkProgram(program);
    if (!isLinked(program)) {
        logProblem(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        return {};
    }
    kept.keep(sources, program);
    return locate(program);
}

} // namespace

Programs::Programs() = default;
Programs::~Programs() = default;

const KeptPrograms& Programs::kept()
{
    if (!m_kept)
        m_kept = std::make_unique<KeptPrograms>();
    return *m_kept;
}

const Programs::Program& Programs::standard(std::size_t textureCount)
{
    // Powers of two only, because every new program stalls a frame while it compiles, and the software renderer
    // compiles the drawing of its vertices again for each. The copy to the window uses one of them for that reason.
    const std::size_t samplers = textureCount > 0 ? std::bit_ceil(textureCount) : 0;
    const auto [entry, isNew] = m_standard.try_emplace(samplers);
    Program& program = entry->second;
    if (isNew) {
        program = build(kept(), kVertexSource, fragmentSource(samplers));
        glUseProgram(program.handle);
        for (std::size_t slot = 0; slot < samplers; ++slot)
            glUniform1i(glGetUniformLocation(program.handle, fmt::format("u_texture{}", slot).c_str()),
                        static_cast<GLint>(slot));
    }
    return program;
}

const Programs::Program& Programs::custom(const Shader& shader)
{
    const auto [entry, isNew] = m_custom.try_emplace(shader.getVertexSource() + shader.getFragmentSource());
    if (isNew)
        entry->second = build(kept(), shader.getVertexSource(), shader.getFragmentSource());
    return entry->second.handle != 0 ? entry->second : standard(1);
}

} // namespace engine
