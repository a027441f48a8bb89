#pragma once
// PushCenterArtwork: the pictures of the message pages, by the names the pages use. A bitmap
// shipped in the resources wins ("Resource.bundle/Image/<folder>", the folder named below or
// "PushCenter", scale 2); otherwise the picture is drawn here at scale 2. Unknown names answer
// the null image. Kept for the run.
//
//   priceicon, stockicon, commonicon, lotteryicon   35x35  a disc (orange, red, blue, green) with
//                                                          its type's sign (警, 股, 公, 彩)
//   settingunclick, settingclick                    22x22  a gear, white (grey when pressed)
//   xiaoxiguanli (PriceAlert)                       22x22  a gear over a bell, white
//   setting_pricealert (PriceAlert)                 30x30  a gear in grey
//   nomessage                                       200x130 an open envelope in light grey
//   notbg (PriceAlert)                              75x86  a bell in grey
//   downWhite (Common)                              12x8   a downward chevron, white
//   messagewhite                                    8x14   the bubble's white tail, pointing left
//   functionSegmentBG, selfselected, btnbreakline (Transaction)
//                                                   the two-tab bar: a dark strip, the orange
//                                                   selection underline, a thin divider
//
// Thread-safe.

#include <string>

#include "Graphics/Image.h"

namespace yrk::PushCenterArtwork {

gfx::Image image(const std::string& name);

}  // namespace yrk::PushCenterArtwork
