#pragma once
// UINavigationBar+Customizer: a navigation bar with a background picture and, on request,
// rounded corners and a shadow; NavigationFunc builds bar items and bar backgrounds for a page.
//
// customNavigationBar keeps the picture on the bar (`tintImage`) and makes it the bar's
// background; on current systems nothing else is done (the corners and shadow were for systems
// older than 7). drawRoundCornerAndShadow rounds the given corners by (w, h) over the bar's
// bounds made h taller (so that bottom corners fall below the bar), masks the bar with that
// shape and casts a shadow of the bar's bounds.
//
// The bar's own touch strip (the bottom 5 points passing touches to the content below) needs a
// bar class of its own and is not offered by this stand-in: `changingUserInteraction` and
// `userInteractionChangedBySystem` are kept as values only.
//
// NavigationFunc (no page of the application calls it): item type 0 left item, 1 right item,
// 2 title view; the buttons send their action on touch-up-inside.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/ViewController.h"

namespace yrk {

// The platform's corner bits.
enum UIRectCorner : uint64_t {
  kRectCornerTopLeft = 1,
  kRectCornerTopRight = 2,
  kRectCornerBottomLeft = 4,
  kRectCornerBottomRight = 8,
  kRectCornerAllCorners = 15,
};

namespace UINavigationBar_Customizer {

void customNavigationBar(ui::NavigationBar& bar, const gfx::Image& image, gfx::Size cornerRadii,
                         uint64_t roundingCorners, gfx::Size shadowOffset, double shadowOpacity);
void drawRoundCornerAndShadow(ui::NavigationBar& bar, gfx::Size shadowOffset, double shadowOpacity,
                              uint64_t roundingCorners, gfx::Size cornerSize);
// The path of `rect` with the corners in `corners` rounded by (radii.width, radii.height).
gfx::Path roundedCornersPath(const gfx::Rect& rect, uint64_t corners, gfx::Size radii);

gfx::Image tintImage(const ui::NavigationBar& bar);
void setTintImage(ui::NavigationBar& bar, const gfx::Image& image);
bool changingUserInteraction(const ui::NavigationBar& bar);
void setChangingUserInteraction(ui::NavigationBar& bar, bool on);
bool userInteractionChangedBySystem(const ui::NavigationBar& bar);
void setUserInteractionChangedBySystem(ui::NavigationBar& bar, bool on);

}  // namespace UINavigationBar_Customizer

namespace NavigationFunc {

using Action = std::function<void()>;

void setNavigationFlexibleSpaceItem(ui::ViewController& vc, int64_t navItemType);
std::shared_ptr<ui::Button> setNavigationImageItem(ui::ViewController& vc, const gfx::Image& image,
                                                   const gfx::Image& highlightImg, const gfx::Image& bgImage,
                                                   const gfx::Image& highlightBGImage, Action action,
                                                   int64_t navItemType, int64_t itemTag);
std::shared_ptr<ui::Button> setNavigationTitleItem(ui::ViewController& vc, const std::string& title,
                                                   gfx::Color titleClr, gfx::Color highlightClr,
                                                   const gfx::Image& bgImage, const gfx::Image& highlightBGImage,
                                                   const gfx::Font& font, Action action, int64_t navItemType,
                                                   int64_t itemTag);
void setNavigationBarBackgrounImageImage(ui::ViewController& vc, const gfx::Image& image);
void setNavigationBarBackgrounImageImageCornerRadiiRoundingCornersShadowOffsetShadowOpacity(
    ui::ViewController& vc, const gfx::Image& image, gfx::Size cornerRadii, uint64_t roundingCorners,
    gfx::Size shadowOffset, double shadowOpacity);
void setNavigationBarBackgrounImageWith(ui::NavigationBar& bar, const gfx::Image& image);

}  // namespace NavigationFunc

}  // namespace yrk
