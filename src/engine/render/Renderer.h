#pragma once

#include "engine/render/Damage.h"
#include "engine/render/Programs.h"
#include "engine/render/RecentDamage.h"

#include <memory>

namespace engine {

/// Turns draw lists into OpenGL ES 2 calls. It lives exactly as long as its graphics context, which frees what it made.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the list into the viewport, in pixels, with black around it. The result is opaque.
    /// The last picture is kept, and only what has changed since is painted again. Of that picture, only what the
    /// window's buffer lacks is copied to it: the buffer's age is as `RecentDamage::toCopy` takes it. Gives the
    /// rectangles of the window's pixels that it wrote, from the bottom left.
    std::vector<Rect> drawToScreen(const DrawList& list, Size screen, const Rect& viewport, int bufferAge);
    /// The window now shows what was drawn to the screen last.
    void windowSwapped();
    /// Nothing is known of the window's pixels any more: the next picture is copied whole.
    void forgetWindow();
    /// Draws the list onto a transparent picture as large as its area. The result is premultiplied.
    Image drawToImage(const DrawList& list);
    /// What was drawn last, inside a rectangle of pixels.
    static Image readPixels(const Rect& viewport);

    const Programs& programs() const { return m_programs; }

    /// Frees the texture's copy on the graphics card, if the context that holds it is still there.
    static void forget(const Texture& texture);

private:
    class Target;

    /// Brings the target's picture up to date with the list, and gives the rectangles of pixels that it painted.
    std::vector<Rect> paint(const DrawList& list, Target& target, float backgroundAlpha);
    /// Copies these rectangles of the target's pixels.
    void copyToScreen(const Target& target, const Rect& viewport, const std::vector<Rect>& areas);
    void useProgram(const DrawList::Batch& batch, Size area);
    void bind(Texture& texture) const;

    Programs m_programs;
    std::unique_ptr<Target> m_picture;
    RecentDamage m_recentDamage;
    /// Where the picture lay in the window last, and the window's size.
    Rect m_window;
    Ref<Texture> m_white;
    bool m_canMakeMipmaps = false;
};

} // namespace engine
