/*
 * Collects the nodes in a draw list of its own, with no transform or tint from their ancestors,
 * and has the screen's renderer draw it into an image that becomes the texture.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Texture> renderToTexture(Size size, std::initializer_list<Node*> nodes)
{
    Screen* const screen = Screen::acquire(Director::instance().getFrameSize());
    if (!screen || size.width < 1 || size.height < 1)
        return nullptr;
    DrawList list;
    list.begin(size, 1);
    for (Node* node : nodes) {
        if (node)
            node->visit(list, {}, withAlpha(kWhite));
    }
    return Texture::fromPremultiplied(screen->getRenderer().drawToImage(list));
}

} // namespace engine
