#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Programs.h"

namespace engine {

/// Turns draw lists into OpenGL ES 2 calls. It lives exactly as long as its graphics context, which frees what it made.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills the screen with black and draws the list into the viewport, in pixels. The result is opaque.
    void drawToScreen(const DrawList& list, const Rect& viewport);
    /// Draws the list onto a transparent picture as large as its area. The result is premultiplied.
    Image drawToImage(const DrawList& list);
    /// What was drawn last, inside a rectangle of pixels.
    static Image readPixels(const Rect& viewport);

    /// Frees the texture's copy on the graphics card, if the context that holds it is still there.
    static void forget(const Texture& texture);

private:
    void draw(const DrawList& list, const Rect& viewport, float backgroundAlpha);
    void useProgram(const DrawList::Batch& batch, Size area);
    void bind(Texture& texture) const;

    Programs m_programs;
    Ref<Texture> m_white;
    bool m_canMakeMipmaps = false;
};

} // namespace engine
