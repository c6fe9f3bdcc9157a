/*
 * Builds a shader as a bare holder of two source texts, which are neither compiled nor checked
 * here, and notes file names only when both texts came from files.
 */
#include "engine/render/Shader.h"

#include "engine/files/Files.h"
#include "support/Missing.h"

namespace engine {

Ref<Shader> Shader::fromSource(std::string vertexSource, std::string fragmentSource)
{
    Ref<Shader> shader = new Shader;
    shader->m_vertexSource = std::move(vertexSource);
    shader->m_fragmentSource = std::move(fragmentSource);
    return shader;
}

Ref<Shader> Shader::fromFiles(std::string_view vertexFile, std::string_view fragmentFile)
{
    auto vertexSource = files::read(vertexFile);
    auto fragmentSource = files::read(fragmentFile);
    if (vertexSource && fragmentSource) {
        Ref<Shader> shader = fromSource(std::move(*vertexSource), std::move(*fragmentSource));
        shader->m_vertexFile = vertexFile;
        shader->m_fragmentFile = fragmentFile;
        return shader;
    }
    // When both files are missing, only the vertex file is named, since its text is looked at
    // first.
    support::reportMissing("shader", vertexSource ? fragmentFile : vertexFile);
    return nullptr;
}

} // namespace engine
