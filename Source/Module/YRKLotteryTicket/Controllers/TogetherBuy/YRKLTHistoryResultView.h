#pragma once
// YRKLTHistoryResultView: an organiser's record as icons. A record text is four decimal digits
// counting, in order, crowns, suns, moons and stars; the server counts them and the view only
// draws them. Each count above 0 is one icon ("level_crownA.png" ... "level_starA.png" from the
// lottery's Common images) with the count written on it in orange; a second record text (the
// rows' saved record) follows in the grey "...B.png" icons. A text of any other length draws
// nothing.
//
// Created with clipping and a title label (0, 0, a fifth of the width, the height; right-aligned,
// 13 points, rgb(95, 95, 95)); the record texts given at creation are kept for nobody and drawn
// only by updateView. Sizes follow the image level (icon b x c, the number's offset and font f):
// 1: 13 x 9, (6, 5), 5; 2: 17 x 14, (8, 7), 6; 3: 12 x 9, (5, 5), 5; any other: 17 x 14, (0, 0),
// 6. With n icons the title label is 0.46 W - b n - 5 wide (W the screen width) and the icons
// follow each other from x = floor(0.46 W - b n - 3), vertically centred (floored); each number
// label is (f + 1) square at the icon's origin plus the offset. Without icons the title label is
// 0.46 W - 5 wide and shows "<title> -" (nothing without a title).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "UIKit/View.h"

namespace ui {
class Label;
}

namespace yrk {

class YRKLTHistoryResultView : public ui::View {
  FND_CLASS(YRKLTHistoryResultView)

 public:
  struct Icon {
    std::string image;  // "level_crownA.png" and the like
    int count = 0;
    gfx::Rect frame;
    gfx::Rect numberFrame;
    double numberSize = 0;
    bool saved = false;  // from the second record text (grey)
  };
  struct Layout {
    gfx::Rect titleFrame;
    std::string titleText;
    std::vector<Icon> icons;
  };
  // What updateView places, for a view `height` high on a screen `screenWidth` wide.
  static Layout layout(const std::optional<std::string>& bettingScore, const std::optional<std::string>& saveScore,
                       int64_t imageLevel, const std::string& title, double height, double screenWidth);

  YRKLTHistoryResultView(const gfx::Rect& frame, const std::string& title, const std::optional<std::string>& bettingScore,
                         const std::optional<std::string>& saveScore, int64_t imageLevel);

  // Draws the record texts (each may be absent) in place of the last ones.
  void updateView(const std::optional<std::string>& bettingScore, const std::optional<std::string>& saveScore);

  const std::string& titleString() const { return titleString_; }
  int64_t imageLevel() const { return imageLevel_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  // The icons drawn now (tests and the tour).
  const std::vector<Icon>& icons() const { return icons_; }

 private:
  std::string titleString_;
  int64_t imageLevel_ = 0;
  std::shared_ptr<ui::Label> titleLabel_;
  std::vector<Icon> icons_;
};

}  // namespace yrk
