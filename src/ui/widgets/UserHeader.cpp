/*
 * Builds round or square player heads and keeps one shared sprite of the own player's photo. The
 * creating functions choose a picture and a mask and leave name, position, scale and parent to
 * place(). CreateUserHeader() starts from a built-in picture and may then swap in a photo; the
 * shared sprite is separate from all this.
 */
#include "ui/widgets/UserHeader.h"

#include "app/UserData.h"
#include "engine/files/Files.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHeadZOrder = 10;
constexpr const char* kRoundMask = "ZZHeader/circle.png";
constexpr const char* kSquareMask = "ZZHeader/circle_sq.png";
constexpr Size kOwnPhotoSize{312, 312};

// This reference keeps the photo alive while no scene holds it.
Ref<OnlineImageSprite> g_pOnlineSprite;

// A null head passes straight through, so callers hand over the result of create() unchecked.
CCirSprite* place(CCirSprite* head, Vec2 position, Size size, Node* parent)
{
    if (!head)
        return nullptr;
    head->setName("UserHeaderIcon");
    head->setPosition(position);
    // One factor scales both directions: a head 200 wide that should be 50 wide gets 0.25.
    if (size.width != 0)
        head->setScale(size.width / head->getContentSize().width);
    if (parent)
        parent->addChild(head);
    return head;
}

// The head already shows the default picture when this runs, because ids below 1 have no built-in
// one.
void showOwnPhoto(CCirSprite* head, const CUserData& user)
{
    const std::string localPhoto = user.GetLocalHeadUrl();
    if (localPhoto.empty())
        UpdateUserHeaderUrl(head, user.GetHeadUrl());
    else if (files::exists(localPhoto))
        head->SetSprite(Sprite::create(localPhoto));
}

} // namespace

std::string builtInHeadPicture(int headerId)
{
    // 1 and 21 name a picture; 0 and 22 give the default head.
    return headerId >= 1 && headerId <= kBuiltInHeads ? fmt::format("ZZHeader/bg_h{}.jpg", headerId) : kDefaultHead;
}

CCirSprite* CreateUserHeader(const CUserData* user, Vec2 position, Size size, Node* parent)
{
    CCirSprite* const head = AddCirUserHeaderJpg(user->getHeaderID(), position, size, parent);
    if (!head)
        return nullptr;
    head->setZOrder(kHeadZOrder);
    if (user->getHeaderID() < 1)
        showOwnPhoto(head, *user);
    return head;
}

CCirSprite* addHeadAt(Node* placeholder, const CUserData& player)
{
    placeholder->setVisible(false);
    // The placeholder stays in the tree, and since the head becomes its sibling, its position can
    // be used unchanged.
    return CreateUserHeader(&player, placeholder->getPosition(), placeholder->getBoundingBox().size(),
                            placeholder->getParent());
}

CCirSprite* AddCirUserHeaderJpg(int headerId, Vec2 position, Size size, Node* parent)
{
    return place(CCirSprite::create(builtInHeadPicture(headerId), kRoundMask), position, size, parent);
}

CCirSprite* AddCirUserHeader(int headerId, Vec2 position, Size size, Node* parent, bool square)
{
    const std::string picture = fmt::format("ZZHeader/touxiang_{}.png", headerId);
    return place(CCirSprite::create(picture, square ? kSquareMask : kRoundMask), position, size, parent);
}

void UpdateUserHeaderUrl(CCirSprite* head, const std::string& url)
{
    if (url.empty())
        return;
    OnlineImageSprite* const photo = OnlineImageSprite::create(kDefaultHead, url);
    head->SetSprite(photo);
    head->SetHttpSprite(photo);
}

void UpdateGlobalOnlineSprite(const std::string& url)
{
    g_pOnlineSprite = OnlineImageSprite::create(kDefaultHead, url);
    if (g_pOnlineSprite)
        g_pOnlineSprite->setContentSize(kOwnPhotoSize);
}

// The pointer is borrowed: the next update or release drops the reference behind it.
OnlineImageSprite* GetGlobalOnlineSprite()
{
    return g_pOnlineSprite;
}

void ReleaseGlobalOnlineSprite()
{
    g_pOnlineSprite = nullptr;
}
