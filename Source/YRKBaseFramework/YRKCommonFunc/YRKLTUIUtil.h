#pragma once
// YRKLTUIUtil: colour helpers of the lottery views that the theme files share, and the small view
// makers of those views (a plain view, an image view, a label, the half-black cover view).
//
// colorWithHexStr reads a colour text: an optional leading "#", then either eight hexadecimal
// digits AARRGGBB (alpha first) or six digits RRGGBB (alpha 255; digits after the sixth are
// ignored). A text of five characters or fewer after the "#" gives the fallback colour RGB
// 255, 81, 0. A text whose leading digits are not all hexadecimal also gives the fallback, so a
// damaged theme or server value shows a visible colour rather than an arbitrary one.
// Stateless; callable from any thread.

#include <memory>
#include <string>
#include <string_view>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace ui {
class ImageView;
class Label;
class View;
}  // namespace ui

namespace yrk {

class YRKLTUIUtil {
 public:
  static gfx::Color colorWithHexStr(std::string_view text);
  // RGB 255, 81, 0: the colour of texts that are no colour.
  static constexpr gfx::Color kFallbackColor = gfx::Color::fromRGB(255, 81, 0);

  // View makers of the lottery views (main thread).
  static constexpr int64_t kCoverViewTag = 3838238;
  static std::shared_ptr<ui::View> createView(const gfx::Rect& frame, gfx::Color bgColor);
  static std::shared_ptr<ui::ImageView> createImageView(const gfx::Rect& frame, const gfx::Image& image);
  static std::shared_ptr<ui::Label> createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                         gfx::Color textColor, const gfx::Font& font);
  // Black at half opacity over `frame`, tagged kCoverViewTag (found again by that tag).
  static std::shared_ptr<ui::View> coverViewWithFrame(const gfx::Rect& frame);
};

}  // namespace yrk
