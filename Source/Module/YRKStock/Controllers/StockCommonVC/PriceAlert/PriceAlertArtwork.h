#pragma once
// PriceAlertArtwork: the pictures of the price-alert pages, by the names the pages use. A bitmap
// shipped under the resources' "Resource.bundle/Image/PriceAlert" (scale 2) wins; otherwise the
// picture is drawn here at scale 2. Unknown names answer the null image. Cached by name.
//
//   priceAlert_Pop 30x30    the distance bubble: a white rounded box with an orange border and a
//                           pointer at the bottom right (stretched with caps 5 and 10)
//   addalert 40x40          a red disc with a white plus
//   stkPriceAlertBall 24x24 the slider's thumb: an orange ball in a white rim
//   stkPriceAlertSlider 12x4
//                           the slider's track: a grey bar with round ends (stretched by the slider)
//
// Thread-safe.

#include <string>

#include "Graphics/Image.h"

namespace yrk::PriceAlertArtwork {

gfx::Image image(const std::string& name);

}  // namespace yrk::PriceAlertArtwork
