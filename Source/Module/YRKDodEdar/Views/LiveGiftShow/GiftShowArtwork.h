#pragma once
// The pictures of the gift banners and the full-screen gift animations, by their path under the
// live-room image folder ("Resource.bundle/Image/DodEdar"): the shipped file when there is one,
// otherwise a picture drawn here. Names: "gift_bg.png", "gift_redpoint.png";
// "carAnimation/car1.png".."car3.png"; "fireworksAnimation/fireworks_1.png".."fireworks_10.png"
// and "fireworksAnimation/gift_heart_1.png".."gift_heart_10.png"; "yachtAnimation/" +
// "yacht_heart_arrow.png", "yacht_heart_spark.png", "yacht_water_one.png", "yacht.png". Any other
// name is asked of the live pages' artwork.

#include <string>

#include "Graphics/Image.h"

namespace yrk::GiftShowArtwork {

gfx::Image image(const std::string& path);

}  // namespace yrk::GiftShowArtwork
