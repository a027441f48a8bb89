#pragma once
// CMLevel2Artwork: the pictures of the Level-2 views. Each is the theme's picture of that name
// (ThemeManager::theme_imageNamed; the order button plain gfx::Image::named) when the resources
// ship one; otherwise it is drawn here in the current theme's colours, so the introduction and
// the grid never show a blank:
//
//   "market_level2_bg"           the introduction's background (a framed panel)
//   "market_level2_description"  what Level-2 offers, in three lines under a title (300 x 245)
//   "market_level2_order"        the order button "立即订购" (105 x 35)
//   "market_level2_sell"         the ask half's watermark "卖盘" (112 x 56)
//   "market_level2_buy"          the bid half's watermark "买盘" (112 x 56)
// Any other name gives the null image. Main thread.

#include <string>

#include "Graphics/Image.h"

namespace yrk::CMLevel2Artwork {

gfx::Image image(const std::string& name);

}  // namespace yrk::CMLevel2Artwork
