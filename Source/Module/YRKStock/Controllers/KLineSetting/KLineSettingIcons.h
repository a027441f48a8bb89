#pragma once
// The two pictures of the indicator settings pages: "setting@2x.png" (a row's settings button)
// and "add@2x.png" (the add-a-moving-average row). Taken from the resources when present; drawn
// here otherwise, so the pages never show an empty button.

#include "Graphics/Image.h"

namespace yrk::KLineSettingIcons {

// A gear of 30 x 30 points.
gfx::Image settingImage();
// A plus in a circle of 18 x 18 points.
gfx::Image addImage();

}  // namespace yrk::KLineSettingIcons
