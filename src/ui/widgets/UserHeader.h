#pragma once

#include "ui/widgets/CirSprite.h"

class CUserData;

/// The head id that stands for the player's own photo.
inline constexpr int kOwnPhotoHead = 0;
/// The built-in pictures are numbered from 1 to this.
inline constexpr int kBuiltInHeads = 21;
inline constexpr const char* kDefaultHead = "ZZHeader/default_head.jpg";

/// The file of a built-in picture; the default head for any other number.
std::string builtInHeadPicture(int headerId);

/// A player's round head, named "UserHeaderIcon", at z-order 10 of a parent that may be null. A header id below 1
/// stands for the player's own photo: the local file if there is one, else the picture at the head URL. Only the width
/// of `size` counts, and 0 keeps the mask's own.
CCirSprite* CreateUserHeader(const CUserData* user, engine::Vec2 position, engine::Size size, engine::Node* parent);

/// Hides a placeholder and puts the player's round head beside it, at its place and size.
CCirSprite* addHeadAt(engine::Node* placeholder, const CUserData& player);

/// The round head of a built-in picture.
CCirSprite* AddCirUserHeaderJpg(int headerId, engine::Vec2 position, engine::Size size, engine::Node* parent);
/// The same from the "ZZHeader/touxiang_" pictures, round or square.
CCirSprite* AddCirUserHeader(int headerId, engine::Vec2 position, engine::Size size, engine::Node* parent, bool square);

/// Shows the picture at a URL in a head. An empty URL changes nothing.
void UpdateUserHeaderUrl(CCirSprite* head, const std::string& url);

// The own player's photo is kept loaded in one sprite outside any scene. Release it before the engine shuts down.

void UpdateGlobalOnlineSprite(const std::string& url);
/// Null until there is one.
OnlineImageSprite* GetGlobalOnlineSprite();
void ReleaseGlobalOnlineSprite();
