#pragma once

#include "ui/widgets/Press.h"

/// What the popups of this folder share.
namespace shop {

/// It describes the shop, its confirmation, its keypad and its records.
inline constexpr const char* kLayout = "TexasShopScene.json";

/// For "newMarket/btn_big_green.png" at the size of a buy button.
inline constexpr PressFeedback kBuyPress{.size = engine::Size{288, 146}};

} // namespace shop
