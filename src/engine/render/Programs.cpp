/*
 * Builds shader programs on demand and holds them in two maps, one keyed by sampler count and one
 * by source text. Both lookups go through `build`, which tries a kept binary first where that is
 * allowed, then compiles, links and hands the result over to be kept. The tally counts how each
 * attempt went. An entry is stored even when its build fails, so a broken shader is compiled and
 * logged only once.
 */
#include "engine/render/Programs.h"

#include "support/Log.h"

#include "engine/render/DrawList.h"
#include "engine/render/KeptPrograms.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace engine {
namespace {

// The attribute names must match those bound in `build`. The renderer supplies two floats for
// `a_position`, and GL fills in z = 0 and w = 1.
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

// GLSL ES gives fragment floats no default precision, and high precision is optional there, hence
// the test.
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
    // The recursion ends here, so `count` must be at least 1; `fragmentSource` calls this only
    // when there are textures.
    if (count == 1)
        return fmt::format("texel = texture2D(u_texture{}, v_texCoord);", first);
    const std::size_t half = count / 2;
    // With first = 0 and count = 4, the outer test is `v_textureSlot < 1.5`, and the inner ones
    // are 0.5 and 2.5. Comparing halfway between slots tolerates small interpolation errors.
    return fmt::format("if (v_textureSlot < {}.5) {{ {} }} else {{ {} }}", first + half - 1, samplingCode(first, half),
                       samplingCode(first + half, count - half));
}

std::string fragmentSource(std::size_t textureCount)
{
    std::string source = std::string(kFragmentHead) + "uniform float u_leastAlpha;\n";
    for (std::size_t slot = 0; slot < textureCount; ++slot)
        source += fmt::format("uniform sampler2D u_texture{};\n", slot);
    // With no textures the texel stays white, so the vertex colour passes unchanged. A
    // `u_leastAlpha` of 0 leaves the alpha alone, and 1 makes every pixel opaque.
    return source + fmt::format("void main() {{ vec4 texel = vec4(1.0); {} gl_FragColor = texel * v_color; "
                                "gl_FragColor.a = max(gl_FragColor.a, u_leastAlpha); }}",
                                textureCount > 0 ? samplingCode(0, textureCount) : "");
}

template <class GetLog>
void logProblem(GLuint object, GetLog getLog)
{
    // Zeroed, so the text is still terminated if GL writes nothing.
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
    // A failure is only logged here; the broken shader then makes the link fail, which `build`
    // detects.
    if (!compiled)
        logProblem(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it once the program goes.
    glDeleteShader(shader);
}

bool isLinked(GLuint program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

Programs::Program locate(GLuint program)
{
    // A uniform that the program lacks gives -1, which the `glUniform` calls silently ignore.
    return {program, glGetUniformLocation(program, "u_projection"), glGetUniformLocation(program, "u_leastAlpha")};
}

/// Without a graphics context.
std::vector<ProgramSources> standardSources()
{
    std::vector<ProgramSources> sources;
    // Gives 0, 1, 2, 4 and so on, the same counts that `standard` rounds to. The two must agree,
    // since the sweep removes standard programs not listed here.
    for (std::size_t samplers = 0; samplers <= std::bit_ceil(DrawList::kTexturesPerBatch);
         samplers = std::max<std::size_t>(1, 2 * samplers))
        sources.push_back({kVertexSource, fragmentSource(samplers)});
    return sources;
}

} // namespace

Programs::Program Programs::build(const ProgramSources& sources, bool isKept)
{
    if (isKept) {
        const KeptPrograms::Loaded loaded = kept().load(sources);
        m_tally.refused += loaded.refused ? 1 : 0;
        if (loaded.program) {
            ++m_tally.loaded;
            return locate(loaded.program);
        }
    }
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, sources.vertex);
    attach(program, GL_FRAGMENT_SHADER, sources.fragment);
    // Locations take effect only at the next link, so these calls must come before it. They let
    // one vertex layout serve all programs.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kTextureSlot, "a_textureSlot");
    glLinkProgram(program);
    if (!isLinked(program)) {
        logProblem(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        return {};
    }
    ++m_tally.compiled;
    if (isKept)
        kept().keep(sources, program);
    return locate(program);
}

// Defined here, where `KeptPrograms` is complete, as the `unique_ptr` member needs for its
// deletion.
Programs::Programs() = default;
Programs::~Programs() = default;

KeptPrograms& Programs::kept()
{
    if (!m_kept)
        m_kept = std::make_unique<KeptPrograms>(standardSources());
    return *m_kept;
}

const Programs::Program& Programs::standard(std::size_t textureCount)
{
    // Powers of two only, because every new program stalls a frame while it compiles, and the software renderer
    // compiles the drawing of its vertices again for each. The copy to the window uses one of them for that reason.
    const std::size_t samplers = textureCount > 0 ? std::bit_ceil(textureCount) : 0;
    // Three textures share the program for four. Zero is handled apart because `bit_ceil(0)` is 1.
    // References into the map stay valid as it grows.
    const auto [entry, isNew] = m_standard.try_emplace(samplers);
    Program& program = entry->second;
    if (isNew) {
        program = build({kVertexSource, fragmentSource(samplers)}, true);
        // `glUniform1i` acts on the program in use. The program remembers its sampler units, so
        // setting them once is enough, but it is left current for the caller to replace.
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
        // A shader made from text, rather than files, could not be checked against its sources at a later start.
        entry->second = build(
            {shader.getVertexSource(), shader.getFragmentSource(), shader.getVertexFile(), shader.getFragmentFile()},
            !shader.getVertexFile().empty());
    return entry->second.handle != 0 ? entry->second : standard(1);
}

} // namespace engine
