#pragma once
// NavigationItemArtwork: the pictures of the navigation items. Each comes from its file when the
// bundle has it (names without a folder from the main bundle's resources, the others from
// "Resource.bundle/Image/NavigationBar" or "Resource.bundle/Image/NewsModule", scale 2);
// otherwise it is drawn here from its outline in dark grey on clear, so a bar never shows a blank
// button. The item colour is applied afterwards by tinting. Highlighted forms are the same
// outline at half strength.
//
// Names: "nav_back", "nav_search", "nav_refresh", "nav_trade", "nav_more" (each with
// "_highlight"), "lp_msgEntry", "navigationBarOrderNormal.png" / "...Highlight.png",
// "navigationBarEditForHomeNormal.png" / "...Hightlight.png", "navigationBarSelectedNormal.png" /
// "...Highlight.png", "A@2x.png" / "A_press@2x.png", "newsEditPlus@2x.png" /
// "newsEditPlusSelect@2x.png". Any other missing name gives the null image.

#include <string>

#include "Graphics/Image.h"

namespace yrk::NavigationItemArtwork {

enum class Folder { MainBundle, NavigationBar, NewsModule };

gfx::Image image(const std::string& name, Folder folder = Folder::MainBundle);

}  // namespace yrk::NavigationItemArtwork
