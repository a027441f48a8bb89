#pragma once
// CMLoadingArtwork: the pictures of the loading strips and status views. Each is taken from
// "<resource path>/Resource.bundle/Image/<folder>/<name>" (scale 2) when the file is there;
// otherwise it is drawn here from its vector outline, so a strip never shows a blank space:
//   Common:      "cloudDownArrow.png", "cloudUpArrow.png" (20 x 40 arrows), "yrk_logo_emp.png",
//                "yrk_logo_arrow.png" (44 x 44 logo, empty and filled)
//   NewsModule:  "Pull_circle@2x.png" (ring), "Pull_Logo@2x.png" (logo mark), 40 x 40
//   BasicSide:   "requestFail.png" (30 x 30)
// Any other name that is missing gives the null image.

#include <string>

#include "Graphics/Image.h"

namespace yrk::CMLoadingArtwork {

// The folder of `folder` inside the main bundle's resource bundle.
std::string imageFolder(const std::string& folder);
gfx::Image image(const std::string& folder, const std::string& name);

}  // namespace yrk::CMLoadingArtwork
