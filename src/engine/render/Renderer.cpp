#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

/// Numbers the graphics contexts, since a texture may outlive the one it was uploaded to. Zero: there is none.
unsigned g_currentContext = 0;

GLenum toGl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

GLint whole(float value)
{
    return static_cast<GLint>(std::lround(value));
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

/// The whole pixels that a world rectangle covers, on a target of so many pixels.
Rect pixelsUnder(const Rect& rect, Size area, Size pixels)
{
    const Rect box = Transform{pixels.width / area.width, 0, 0, pixels.height / area.height, 0, 0}.bounds(rect);
    return {whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y)};
}

void setScissor(const Rect& box)
{
    glScissor(whole(box.x), whole(box.y), whole(box.width), whole(box.height));
}

/// Lets only the pixels inside a world rectangle be painted, on a target of so many pixels.
void setScissor(const Rect& rect, Size area, Size pixels)
{
    setScissor(pixelsUnder(rect, area, pixels));
}

bool usesStencil(const DrawList::Clip& clip)
{
    return clip.stencilMode != DrawList::StencilMode::Test || clip.stencilDepth > 0;
}

void setStencil(const DrawList::Clip& clip)
{
    using enum DrawList::StencilMode;
    const bool paints = clip.stencilMode == Test;
    setEnabled(GL_STENCIL_TEST, usesStencil(clip));
    glStencilFunc(GL_EQUAL, clip.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : clip.stencilMode == Raise ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

/// Every batch starts at index 0 of the one index buffer, so the attributes are moved to its first vertex instead.
void pointAtQuad(std::size_t quad)
{
    const auto point = [&](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(quad * 4 * sizeof(Vertex) + offset));
    };
    point(Programs::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(Programs::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(Programs::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(Programs::kTextureSlot, 1, GL_FLOAT, offsetof(Vertex, textureSlot));
}

void createBuffers()
{
    std::vector<GLushort> indices;
    indices.reserve(DrawList::kQuadsPerBatch * 6);
    for (std::size_t quad = 0; quad < DrawList::kQuadsPerBatch; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

/// Makes a texture and leaves it bound.
GLuint createTexture(int width, int height, const void* pixels)
{
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return handle;
}

/// Gives the bound texture its smaller copies, down to a single pixel.
void uploadSmallerCopies(const Image& picture)
{
    // The driver's own way would compile a program for each kind of picture, which takes a frame or more in software.
    // These copies are quickly made, and filtered alike.
    GLint level = 0;
    for (Image copy = picture; copy.width > 1 || copy.height > 1;) {
        copy = copy.halved();
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     copy.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

/// The pixels of a texture whose copy in memory has been let go, in the order in which they were uploaded. It stays
/// bound.
Image readBack(GLuint texture, Size size)
{
    Image picture = Image::filled(whole(size.width), whole(size.height), {0, 0, 0, 0});
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glDeleteFramebuffers(1, &framebuffer);
    return picture;
}

void upload(std::span<const Vertex> vertices)
{
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void drawQuads(std::size_t first, std::size_t count)
{
    pointAtQuad(first);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

void use(const Programs::Program& program, Size area, float leastAlpha = 0)
{
    const glm::mat4 projection = glm::ortho(0.0f, area.width, 0.0f, area.height);
    glUseProgram(program.handle);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    glUniform1f(program.leastAlpha, leastAlpha);
}

} // namespace

/// A picture to paint on, which knows what it shows. It gets a stencil with the first clip that needs one: in software,
/// clearing a stencil costs as much as clearing the picture, and most pictures, the first among them, clip nothing.
class Renderer::Target {
public:
    explicit Target(Size pixels) : size(pixels), color(createTexture(whole(size.width), whole(size.height), nullptr))
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }

    ~Target()
    {
        glDeleteFramebuffers(1, &framebuffer);
        if (stencil != 0)
            glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &color);
    }

    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// While the target's framebuffer is bound.
    void addStencil()
    {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, whole(size.width), whole(size.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }

    const Size size;
    const GLuint color;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
    Damage damage;
};

Renderer::Renderer() : m_white(Texture::fromPremultiplied(Image::filled(1, 1, withAlpha(kWhite))))
{
    static unsigned contextsMade = 0;
    g_currentContext = ++contextsMade;
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    m_canMakeMipmaps = extensions.find("GL_OES_texture_npot") != extensions.npos;
    createBuffers();
    for (const GLuint attribute : {Programs::kPosition, Programs::kColor, Programs::kTexCoord, Programs::kTextureSlot})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

Renderer::~Renderer()
{
    g_currentContext = 0;
}

void Renderer::forget(const Texture& texture)
{
    if (texture.m_handle != 0 && texture.m_context == g_currentContext)
        glDeleteTextures(1, &texture.m_handle);
}

void Renderer::bind(Texture& texture) const
{
    Image& image = texture.m_image;
    const int staleBegin = std::exchange(texture.m_staleRowsBegin, 0);
    const int staleEnd = std::exchange(texture.m_staleRowsEnd, 0);
    const bool isNew = texture.m_context != g_currentContext;
    if (isNew) {
        texture.m_context = g_currentContext;
        texture.m_handle =
            createTexture(image.width, image.height, image.pixels.empty() ? nullptr : image.pixels.data());
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.m_handle);
        if (staleBegin < staleEnd) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleBegin, image.width, staleEnd - staleBegin, GL_RGBA,
                            GL_UNSIGNED_BYTE, image.pixels.data() + 4 * staleBegin * image.width);
        }
    }
    if (texture.m_wantsMipmaps && m_canMakeMipmaps && !std::exchange(texture.m_hasMipmaps, true))
        uploadSmallerCopies(image.pixels.empty() ? readBack(texture.m_handle, texture.getSize()) : image);
    if (isNew && !texture.m_isCanvas)
        image.pixels = std::vector<std::uint8_t>();
}

void Renderer::useProgram(const DrawList::Batch& batch, Size area)
{
    const bool isPlainColor = batch.textureCount == 1 && !batch.textures[0];
    use(batch.shader ? m_programs.custom(*batch.shader) : m_programs.standard(isPlainColor ? 0 : batch.textureCount),
        area);

    // Spare slots get a texture too, so that the driver sees the same state every time and compiles no new variant.
    for (std::size_t slot = 0; slot < std::bit_ceil(batch.textureCount); ++slot) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
        bind(batch.textures[slot] ? *batch.textures[slot] : *m_white);
    }
}

std::vector<Rect> Renderer::paint(const DrawList& list, Target& target, float backgroundAlpha)
{
    const Size area = list.getArea();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, whole(target.size.width), whole(target.size.height));
    glClearColor(0, 0, 0, backgroundAlpha);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    upload(list.getVertices());

    std::vector<Rect> painted;
    for (const Damage::Patch& patch : target.damage.advanceTo(list)) {
        const auto clips = [&](std::size_t index) { return usesStencil(list.getBatches()[index].clip); };
        if (target.stencil == 0 && std::ranges::any_of(patch.batches, clips))
            target.addStencil();
        painted.push_back(pixelsUnder(patch.area, area, target.size));
        setScissor(patch.area, area, target.size);
        glClear(GL_COLOR_BUFFER_BIT | (target.stencil != 0 ? GL_STENCIL_BUFFER_BIT : 0));
        for (const std::size_t index : patch.batches) {
            const DrawList::Batch& batch = list.getBatches()[index];
            const Blend& blend = batch.blend;
            useProgram(batch, area);
            glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), toGl(blend.sourceAlpha),
                                toGl(blend.destinationAlpha));
            setScissor(batch.clip.scissor.intersection(patch.area), area, target.size);
            setStencil(batch.clip);
            drawQuads(batch.firstQuad, batch.quadCount);
        }
        setStencil({});
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return painted;
}

void Renderer::copyToScreen(const Target& target, const Rect& viewport, const std::vector<Rect>& areas)
{
    glViewport(whole(viewport.x), whole(viewport.y), whole(viewport.width), whole(viewport.height));
    glEnable(GL_SCISSOR_TEST);

    // Masks leave holes in the picture's alpha, through which a compositor would show the desktop. The program is one
    // that the picture has used already, as another would be compiled for the first frame alone.
    use(m_programs.standard(1), {1, 1}, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.color);
    const auto corner = [](Vec2 place) { return Vertex{place, place, withAlpha(kWhite)}; };
    upload(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    for (const Rect& area : areas) {
        setScissor({viewport.origin() + area.origin(), area.size()});
        drawQuads(0, 1);
    }
    glDisable(GL_SCISSOR_TEST);
}

std::vector<Rect> Renderer::drawToScreen(const DrawList& list, Size screen, const Rect& viewport, int bufferAge)
{
    if (viewport.isEmpty())
        return {};
    if (!m_picture || m_picture->size != viewport.size())
        m_picture = std::make_unique<Target>(viewport.size());
    // The window's buffers may have been made anew, and the bars beside the picture have moved.
    if (std::exchange(m_window, {viewport.origin(), screen}) != Rect(viewport.origin(), screen))
        m_recentDamage.forget();
    for (const Rect& area : paint(list, *m_picture, 1))
        m_recentDamage.add(area);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (auto areas = m_recentDamage.toCopy(bufferAge)) {
        copyToScreen(*m_picture, viewport, *areas);
        for (Rect& area : *areas)
            area = {viewport.origin() + area.origin(), area.size()};
        return std::move(*areas);
    }
    if (viewport.size() != screen)
        glClear(GL_COLOR_BUFFER_BIT);
    copyToScreen(*m_picture, viewport, {{{}, viewport.size()}});
    return {{{}, screen}};
}

void Renderer::windowSwapped()
{
    m_recentDamage.swapped();
}

void Renderer::forgetWindow()
{
    m_recentDamage.forget();
}

Image Renderer::drawToImage(const DrawList& list)
{
    Target target(list.getArea());
    paint(list, target, 0);
    return readPixels({{}, target.size});
}

Image Renderer::readPixels(const Rect& viewport)
{
    Image image = Image::filled(whole(viewport.width), whole(viewport.height), {0, 0, 0, 0});
    glReadPixels(whole(viewport.x), whole(viewport.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    // The rows arrive bottom first.
    const int rowBytes = image.width * 4;
    std::vector<std::uint8_t> topFirst;
    topFirst.reserve(image.pixels.size());
    for (auto row = image.pixels.end(); row != image.pixels.begin(); row -= rowBytes)
        topFirst.insert(topFirst.end(), row - rowBytes, row);
    image.pixels = std::move(topFirst);
    return image;
}

} // namespace engine
