#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <string>

namespace engine {

/// A picture that can be drawn. Its pixels move to the graphics card when it is first rasterised, so that making one
/// needs no graphics context.
class Texture : public RefCounted {
public:
    static Ref<Texture> fromImage(Image image, std::string path = {});
    static Ref<Texture> fromPremultiplied(Image image, std::string path = {});
    /// A transparent texture that keeps its pixels in memory, to be filled piece by piece with `write`.
    static Ref<Texture> canvas(int width, int height);

    ~Texture() override;

    Size getSize() const { return {m_image.width, m_image.height}; }
    /// The full path of the file it came from, if any.
    const std::string& getPath() const { return m_path; }

    /// Copies premultiplied pixels into a canvas, which must have room for them.
    void write(int column, int row, const Image& patch);
    /// Asks for smaller copies, which keep the picture smooth when it is drawn far below its size.
    void requestMipmaps() { m_wantsMipmaps = !m_isCanvas; }
    /// The pixels, as long as they are in memory: until the texture is first rasterised, or for ever for a canvas.
    const Image* getPixels() const { return m_image.pixels.empty() ? nullptr : &m_image; }
    /// Counts the writes, so that a frame can tell whether it looks like the one before.
    unsigned getRevision() const { return m_revision; }

private:
    friend class Renderer;

    Texture() = default;

    Image m_image;
    std::string m_path;
    bool m_isCanvas = false;
    bool m_wantsMipmaps = false;
    bool m_hasMipmaps = false;
    unsigned m_revision = 0;
    int m_staleRowsBegin = 0;
    int m_staleRowsEnd = 0;
    unsigned m_handle = 0;
    unsigned m_context = 0;
};

} // namespace engine
