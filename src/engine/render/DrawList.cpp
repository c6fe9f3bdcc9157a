/*
 * Turns sprite frames and plain shapes into clipped quads and gathers them, in drawing order, into
 * batches. Each shape ends in `addQuad`, which drops what cannot show, has `reserveQuad` find room
 * in the last batch or open a new one, and then stores four vertices and one shown rectangle. The
 * current clip is shared state: scissor and stencil calls affect only the quads added after them.
 * A list runs from `begin` through the adding calls to `end`, which must come before `looksLike`
 * compares it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// A software renderer reads all of a batch's textures for every pixel. A batch may waste this many screenfuls of such
/// reads; beyond that another draw call is cheaper.
constexpr float kWasteLimit = 0.15f;

/// A picture drawn on less than this share of its own pixels looks ragged without smaller copies to read from.
constexpr float kMipmapShare = 0.2f;

Rect boundsOf(const std::array<Corner, 4>& corners)
{
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Corner& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void DrawList::begin(Size area, float pixelScale)
{
    m_area = area;
    m_pixelScale = pixelScale;
    m_clip = {{{}, area}};
    m_outerScissors.clear();
    m_vertices.clear();
    m_shownBounds.clear();
    m_batches.clear();
}

void DrawList::end()
{
    // A texture's revision is no part of a batch, so this sum is what shows `looksLike` that one
    // has changed.
    m_textureRevisions = 0;
    for (const Batch& batch : m_batches) {
        for (const Ref<Texture>& texture : batch.textures)
            m_textureRevisions += texture ? texture->getRevision() : 0;
    }
}

void DrawList::addFrame(const SpriteFrame& frame, const Rect& box, const Transform& transform, Rgba color, Blend blend,
                        Shader* shader)
{
    // A frame without a texture counts as 1 by 1, which keeps the divisions below from dividing by
    // zero.
    const Size size = frame ? frame.texture->getSize() : Size{1, 1};
    // Only whole pictures qualify: in the smaller copies of an atlas, neighbouring frames would bleed into each other.
    if (frame && frame.rect.size() == size) {
        // The determinant turns an area in the box's space into one in the world, and the squared
        // pixel scale turns that into screen pixels. A 40 by 40 box, untransformed at pixel scale
        // 2, covers 6400; for a 200 by 200 picture that is below 0.2 * 40000 = 8000, so smaller
        // copies are requested. Mirroring can make the product negative, hence the `abs`.
        const float scale = (transform.a * transform.d - transform.b * transform.c) * m_pixelScale * m_pixelScale;
        if (std::abs(box.width * box.height * scale) < kMipmapShare * size.width * size.height)
            frame.texture->requestMipmaps();
    }
    const auto addPart = [&](const Rect& part, const Rect& source) {
        const float left = source.x / size.width;
        const float right = (source.x + source.width) / size.width;
        const float top = source.y / size.height;
        const float bottom = (source.y + source.height) / size.height;
        addQuad({frame.texture, blend, shader}, {{{transform.apply({part.x, part.y}), {left, bottom}, color},
                                                  {transform.apply({part.right(), part.y}), {right, bottom}, color},
                                                  {transform.apply({part.right(), part.top()}), {right, top}, color},
                                                  {transform.apply({part.x, part.top()}), {left, top}, color}}});
    };
    if (!frame.strips) {
        addPart(box, frame.rect);
        return;
    }
    // Box units for each pixel of the frame. With a box 50 wide and a frame 100 wide it is 0.5, so
    // a strip at 30, 20 wide, lands 15 into the box and is 10 wide. In a mirrored box it is
    // negative, and the strips run leftwards.
    const float across = box.width / frame.rect.width;
    for (const SpriteFrame::Strip& strip : *frame.strips) {
        const auto x = static_cast<float>(strip.x);
        const auto width = static_cast<float>(strip.width);
        addPart({box.x + x * across, box.y, width * across, box.height},
                {strip.source.x, strip.source.y, width, frame.rect.height});
    }
}

void DrawList::addTriangle(const Paint& paint, const Corner& first, const Corner& second, const Corner& third)
{
    // Repeating the third corner leaves one half of the quad without area, so a single triangle
    // shows.
    addQuad(paint, {first, second, third, third});
}

void DrawList::addQuad(const Paint& paint, const std::array<Corner, 4>& corners)
{
    // Clear quads may go only in `Test` mode; those that raise or lower the stencil matter even
    // when they have no colour.
    const bool isClear = (corners[0].color.a | corners[1].color.a | corners[2].color.a | corners[3].color.a) == 0;
    if (isClear && m_clip.stencilMode == StencilMode::Test)
        return;
    const Rect shown = boundsOf(corners).intersection(m_clip.scissor);
    if (shown.isEmpty())
        return;

    // The place is reserved before the vertices are stored, because a new batch takes its first
    // quad from the present vertex count.
    const auto slot = static_cast<float>(reserveQuad(paint, shown.width * shown.height));
    m_shownBounds.push_back(shown);
    for (const Corner& corner : corners)
        m_vertices.push_back({corner.position, corner.uv, premultiplied(corner.color), slot});
}

std::size_t DrawList::reserveQuad(const Paint& paint, float coverage)
{
    if (!m_batches.empty()) {
        Batch& batch = m_batches.back();
        std::size_t slot = 0;
        while (slot < batch.textureCount && batch.textures[slot].get() != paint.texture)
            ++slot;
        const std::size_t textureCount = std::max(batch.textureCount, slot + 1);
        // Reads beyond the one needed, with the texture count rounded up to a power of two. One
        // texture wastes nothing; three count as four and waste three reads a pixel. On an area of
        // 1000 by 500 the limit is 75000, so a batch with three textures may cover 25000.
        const float waste = (batch.coverage + coverage) * static_cast<float>(std::bit_ceil(textureCount) - 1);
        const bool hasRoom = textureCount <= (paint.shader ? 1 : kTexturesPerBatch) &&
                             waste <= kWasteLimit * m_area.width * m_area.height;
        // Only the last batch is tried: joining an earlier one would paint this quad beneath
        // shapes added before it.
        if (hasRoom && batch.quadCount < kQuadsPerBatch && batch.blend == paint.blend &&
            batch.shader.get() == paint.shader && batch.clip == m_clip) {
            if (slot == batch.textureCount)
                batch.textures[batch.textureCount++] = paint.texture;
            batch.coverage += coverage;
            ++batch.quadCount;
            return slot;
        }
    }
    m_batches.push_back({{paint.texture}, 1, paint.blend, paint.shader, m_clip, coverage, m_vertices.size() / 4, 1});
    return 0;
}

void DrawList::pushScissor(const Rect& rect)
{
    m_outerScissors.push_back(m_clip.scissor);
    m_clip.scissor = m_clip.scissor.intersection(rect);
}

void DrawList::popScissor()
{
    // Each call needs an earlier `pushScissor`, since `back` must not be called on an empty
    // vector.
    m_clip.scissor = m_outerScissors.back();
    m_outerScissors.pop_back();
}

void DrawList::setStencil(StencilMode mode, int depth)
{
    m_clip.stencilMode = mode;
    m_clip.stencilDepth = depth;
}

bool DrawList::looksLike(const DrawList& other) const
{
    static_assert(sizeof(Vertex) == 6 * sizeof(float), "vertices are compared as bytes, so they must have no padding");
    // Equal batches hold equal numbers of quads, and so of vertices. The batches must therefore be
    // compared first, or `memcmp` could read past the end of the shorter list.
    return m_area == other.m_area && m_pixelScale == other.m_pixelScale &&
           m_textureRevisions == other.m_textureRevisions && m_batches == other.m_batches &&
           (m_vertices.empty() ||
            std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(Vertex)) == 0);
}

} // namespace engine
