/*
 * Builds the widgets that show pictures or particles, along with plain nodes. Most builders read
 * the path and source from "FileData", create the engine object, set what is special to its kind
 * and hand it to finish together with the description and the parent. Pictures that cannot be
 * found give way to the default image. The screen-filling backgrounds take another path and are
 * placed from the visible size instead of the description.
 */
#include "ui/layout/WidgetBuilders.h"

#include "engine/scene/Director.h"
#include "ui/layout/BuilderSteps.h"
#include "ui/layout/PackTextureMgr.h"

using namespace builder;
using namespace engine;

namespace {

SpriteFrame pictureOrDefault(const std::string& name, ImageSource source)
{
    // An empty frame means that nothing was found. The default image can fail too, which is why
    // the builders still check what they have created.
    const SpriteFrame picture = findPicture(name, source);
    return picture ? picture : SpriteFrame::fromFile(g_defaultImage);
}

SpriteFrame pictureOf(NodeDescription keys)
{
    return pictureOrDefault(pathOf(keys["FileData"]), sourceOf(keys["FileData"]));
}

} // namespace

Node* AddNodeByJson(const Json::Value& description, Node* parent)
{
    return finish(description, Node::create(), parent);
}

Sprite* AddSpriteByJson(const Json::Value& description, Node* parent)
{
    // A tagged node becomes a background over the whole visible screen. This path returns early,
    // so the description's own position, scale and flips are not applied, and the picture is
    // looked up as a file whatever source "FileData" gives.
    if (hasLayoutTag(description, "scale9BG"))
        return ZelcoScale9BG(pathOf(NodeDescription(description)["FileData"]), parent);

    Sprite* const sprite = Sprite::create(pictureOf(description));
    if (sprite)
        applyFlips(description, sprite);
    return finish(description, sprite, parent);
}

NineSlice* AddS9SpriteByJson(Size size, const Json::Value& description, Node* parent)
{
    NineSlice* const sprite = NineSlice::create(pictureOf(description));
    if (sprite) {
        sprite->setContentSize(size);
        applyFlips(description, sprite);
    }
    return finish(description, sprite, parent);
}

ImageView* AddImageView(const Json::Value& description, Node* parent)
{
    const NodeDescription image = NodeDescription(description)["FileData"];
    ImageView* view = ImageView::create(pathOf(image), sourceOf(image));
    // ImageView loads by path itself, so the fallback is a second creation and not a frame from
    // pictureOrDefault.
    if (!view)
        view = ImageView::create(g_defaultImage);
    if (view)
        applyShape(description, view);
    return finish(description, view, parent);
}

ParticleSystem* addParticlesByJson(const Json::Value& description, Node* parent)
{
    // CreateParticle gives null for a description that cannot be read, and that null is passed on
    // to finish.
    return finish(description, CreateParticle(pathOf(NodeDescription(description)["FileData"])), parent);
}

NineSlice* ZelcoScale9BG(const std::string& image, Node* parent)
{
    NineSlice* const background = ZelcoScale9BG(image, "Scale9BG");
    if (parent)
        parent->addChild(background);
    return background;
}

NineSlice* ZelcoScale9BG(const std::string& image, const std::string& name)
{
    constexpr int kTag = 9527;
    constexpr float kBorderShare = 0.02f;

    NineSlice* const background = NineSlice::create(pictureOrDefault(image, ImageSource::File));
    if (!background)
        return nullptr;
    // Read before setContentSize below, which replaces the picture's size with the screen's. The
    // border is 2 percent of each side: a picture of 1000 by 500 gives 20 by 10.
    const Size picture = background->getContentSize();
    const Size border = picture * kBorderShare;
    const Size screen = Director::instance().getVisibleSize();
    background->setCapInsets({{border.width, border.height}, picture - border});
    background->setContentSize(screen);
    background->setPosition(screen.center());
    background->setName(name);
    background->setTag(kTag);
    return background;
}
