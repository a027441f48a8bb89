#pragma once
// DodEdarLevelView: the small coloured badge of a viewer's level, on chat lines and on the
// avatars of a room's user list.
//
// The level is a decimal text ("" counts as "0"; a text that does not begin with a number is
// level 0 and shows as it is). Levels 0-99: a blue badge ("33b4f6") with the number in "e3f5fe";
// 100, 101, 102: purple ("737dff"), orange ("ff9966") and gold ("ffcb2d") badges with pictures of
// their own and no number. Any other level (below 0, above 102) changes nothing.
//
// Built at height h: picture at (4, 2) sized (h + 6) x (h - 1), number label at x = h + 2, h x h,
// right-aligned white "eurostile-bold" 9 points; corner radius 3, clipped.
//  - setLevelNum (chat lines): the label W12 wide (the width of "12"), levels up to 9 centred,
//    the badge label.x + W12 + 3 wide, the picture placed by level (see the .cpp's table).
//  - setTLevelNum (user list): levels 0-99 move the badge down by h - 11 and show only the
//    number, centred over the whole badge, at alpha 0.9; 100-102 show only the picture at alpha 1
//    (102 first moves the badge down by h - 15). The move is relative: callers place the badge
//    before every call.
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/View.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

class DodEdarLevelView : public ui::View {
  FND_CLASS(DodEdarLevelView)

 public:
  explicit DodEdarLevelView(const gfx::Rect& frame = {});

  void setLevelFont(int32_t size);
  void setLevelNum(const std::string& level);
  void setTLevelNum(const std::string& level);

  // The table's level of a text: nullopt for one the badge refuses.
  static std::optional<int64_t> tableLevel(const std::string& level);

  const std::shared_ptr<ui::ImageView>& tagImgView() const { return tagImgView_; }
  const std::shared_ptr<ui::Label>& levelLabel() const { return levelLabel_; }

 private:
  // Background and picture of the level; the label's text when it shows one.
  void applyTable(int64_t level, const std::string& text);

  std::shared_ptr<ui::ImageView> tagImgView_;
  std::shared_ptr<ui::Label> levelLabel_;
};

}  // namespace yrk
