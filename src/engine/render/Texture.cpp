/*
 * Makes textures from pixels in memory, and tracks which rows later writes have changed.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Ref<Texture> Texture::fromImage(Image image, std::string path)
{
    image.premultiply();
    return fromPremultiplied(std::move(image), std::move(path));
}

Ref<Texture> Texture::fromPremultiplied(Image image, std::string path)
{
    Ref<Texture> texture = new Texture;
    texture->m_image = std::move(image);
    texture->m_path = std::move(path);
    return texture;
}

Ref<Texture> Texture::canvas(int width, int height)
{
    // All-zero pixels are the same premultiplied or not, so they need no conversion.
    Ref<Texture> texture = fromPremultiplied(Image::filled(width, height, {0, 0, 0, 0}));
    texture->m_isCanvas = true;
    return texture;
}

Texture::~Texture()
{
    Renderer::forget(*this);
}

void Texture::write(int column, int row, const Image& patch)
{
    for (int y = 0; y < patch.height; ++y) {
        std::copy_n(patch.pixels.begin() + 4 * y * patch.width, 4 * patch.width,
                    m_image.pixels.begin() + 4 * ((row + y) * m_image.width + column));
    }
    // The stale rows are one range, end excluded, that grows to cover each write. An empty range
    // starts at the row itself: on a fresh canvas, 4 rows written at row 10 give 10 to 14, where a
    // minimum with 0 would give 0 to 14.
    m_staleRowsBegin = m_staleRowsBegin == m_staleRowsEnd ? row : std::min(m_staleRowsBegin, row);
    m_staleRowsEnd = std::max(m_staleRowsEnd, row + patch.height);
    ++m_revision;
}

} // namespace engine
