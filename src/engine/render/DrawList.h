#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"

#include <array>
#include <vector>

namespace engine {

/// What a shape is painted with. Without a texture it is plain colour; without a shader the standard one is used.
struct Paint {
    Texture* texture = nullptr;
    Blend blend = kBlendNormal;
    Shader* shader = nullptr;
};

/// A corner of a shape: a world position, a texture coordinate from 0 to 1 (v = 0 is the top row) and a colour.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Rgba color;
};

/// Everything that one frame shows, as quads in drawing order, gathered into as few batches as possible. A batch is
/// one draw call and may use several textures. Building a list needs no graphics context.
class DrawList {
public:
    static constexpr std::size_t kTexturesPerBatch = 8;
    static constexpr std::size_t kQuadsPerBatch = 16384;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba color;
        float textureSlot = 0;
    };

    /// What drawing does with the stencil buffer, which counts the clipping shapes that cover each pixel.
    enum class StencilMode : std::uint8_t { Test, Raise, Lower };

    struct Clip {
        Rect scissor;
        StencilMode stencilMode = StencilMode::Test;
        int stencilDepth = 0;

        bool operator==(const Clip&) const = default;
    };

    struct Batch {
        std::array<Ref<Texture>, kTexturesPerBatch> textures;
        std::size_t textureCount = 0;
        Blend blend;
        Ref<Shader> shader;
        Clip clip;
        /// The sum of the quads' areas on the screen.
        float coverage = 0;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Empties the list for a picture of `area` design pixels, each `pixelScale` screen pixels wide.
    void begin(Size area, float pixelScale);
    /// Notes the state of the textures, for `looksLike`.
    void end();

    /// Stretches the frame over `box`, a rectangle in the space that `transform` maps to the world. A negative width or
    /// height mirrors the picture.
    void addFrame(const SpriteFrame& frame, const Rect& box, const Transform& transform, Rgba color,
                  Blend blend = kBlendNormal, Shader* shader = nullptr);
    /// The corners go round the quad.
    void addQuad(const Paint& paint, const std::array<Corner, 4>& corners);
    void addTriangle(const Paint& paint, const Corner& first, const Corner& second, const Corner& third);

    /// Until the matching pop, only what lies inside this world rectangle (and the enclosing ones) shows.
    void pushScissor(const Rect& rect);
    void popScissor();
    void setStencil(StencilMode mode, int depth);

    const Clip& getClip() const { return m_clip; }
    Size getArea() const { return m_area; }
    float getPixelScale() const { return m_pixelScale; }
    const std::vector<Vertex>& getVertices() const { return m_vertices; }
    const std::vector<Batch>& getBatches() const { return m_batches; }
    /// For each quad, the rectangle around the part of it that shows.
    const std::vector<Rect>& getShownBounds() const { return m_shownBounds; }

    /// Whether both lists give the same picture.
    bool looksLike(const DrawList& other) const;

private:
    /// Finds or opens the batch for one more quad, and gives the texture's slot in it.
    std::size_t reserveQuad(const Paint& paint, float coverage);

    Size m_area;
    float m_pixelScale = 1;
    Clip m_clip;
    std::vector<Rect> m_outerScissors;
    std::vector<Vertex> m_vertices;
    std::vector<Rect> m_shownBounds;
    std::vector<Batch> m_batches;
    unsigned m_textureRevisions = 0;
};

} // namespace engine
