#pragma once
// FloatViewsArtwork: the pictures of the floating views and small controls. Each is read from
// "<resource path>/Resource.bundle/Image/<folder>/<name>" (scale 2) when the file is there;
// otherwise it is drawn here from its outline, so a control never shows a blank space:
//   Common:        "buttonHlighted.png" (pressed alert button), "down_htButton.png",
//                  "up_htButton.png" (combo-box arrows), "delete.png" (row delete button)
//   NavigationBar: "tabledownbg.png" (dark list panel), "tabledowntriangle.png" (its pointer),
//                  "titleArrow.png" (the title drop-down's arrow)
// Any other name that is missing gives the null image.

#include <string>

#include "Graphics/Image.h"

namespace yrk::FloatViewsArtwork {

gfx::Image image(const std::string& folder, const std::string& name);

}  // namespace yrk::FloatViewsArtwork
