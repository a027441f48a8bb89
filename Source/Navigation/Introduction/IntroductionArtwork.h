#pragma once
// IntroductionArtwork: the pictures of the guide overlay and the welcome carousel, taken from
// "<resource path>/Resource.bundle/Image/<folder>/<name>" (scale 2) when the file is there and
// otherwise drawn here, so an overlay never shows a blank space:
//   Common:         "introduce_next@2x.png" (66 x 45, a "go on" chevron), "introduce_end@2x.png"
//                   (95 x 64, a check mark)
//   NewBeeLeading:  "case_V1.png" ... "case_V4.png" (320 x 480) and "case_V1_1136.png" ...
//                   "case_V4_1136.png" (320 x 568): one colour and motif per page;
//                   "case_close_normal.png", "case_close_select.png" (150 x 40, a rounded
//                   "close" bar, darker when pressed)
//   Home:           "home_leftswip_mask.png" (200 x 200, a swipe hint), "home_rightbar_mask.png"
//                   (203 x 60, an arrow up to the menu button)
// Any other name that is missing gives the null image.

#include <string>

#include "Graphics/Image.h"

namespace yrk::IntroductionArtwork {

gfx::Image image(const std::string& folder, const std::string& name);

}  // namespace yrk::IntroductionArtwork
