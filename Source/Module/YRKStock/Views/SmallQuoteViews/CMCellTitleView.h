#pragma once
// CMCellTitleView: the dark title strip of the fundamentals side cells: a 27-point strip of RGB
// (47, 50, 54) across the view, a number (white, bold 15, centred in 20 x 20 at (5, 4)) and a
// title (white, system 16, at (20, 2), full width, 25 high). resetImageTitleStrNumStr sets the
// number and the title; the image name the cells pass ("digitalBG.png") is not used.
// Main thread only.

#include <memory>
#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CMCellTitleView : public ui::View {
  FND_CLASS(CMCellTitleView)

 public:
  explicit CMCellTitleView(const gfx::Rect& frame = {});

  void resetImageTitleStrNumStr(const std::string& imageName, const std::string& title, const std::string& num);

  const std::shared_ptr<ui::Label>& titleNumLabel() const { return titleNumLabel_; }
  const std::shared_ptr<ui::ImageView>& labelBGView() const { return labelBGView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

 private:
  std::shared_ptr<ui::Label> titleNumLabel_;
  std::shared_ptr<ui::ImageView> labelBGView_;
  std::shared_ptr<ui::Label> titleLabel_;
};

}  // namespace yrk
