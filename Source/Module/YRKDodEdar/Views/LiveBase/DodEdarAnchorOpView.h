#pragma once
// DodEdarAnchorOpView: a bar with an anchor's round avatar (40 x 40, top left) and one line of
// white 15-point text on a black bar at 40% (corner radius 8) that starts 10 points down; the
// text runs from 45 points in to 20 points before the right edge, 40 high. setData ignores its
// argument and shows the default avatar with a fixed sample line. No page places it (the
// gallery shows it). Main thread.

#include <memory>

#include "Foundation/Value.h"
#include "UIKit/View.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

class DodEdarAnchorOpView : public ui::View {
  FND_CLASS(DodEdarAnchorOpView)

 public:
  static constexpr char kSampleText[] = "今天就来教大家如何选券商开户，大家准备好身份证";

  explicit DodEdarAnchorOpView(const gfx::Rect& frame = {});
  void setData(const fnd::Value& data);
  void layoutSubviews() override;

  const std::shared_ptr<ui::ImageView>& userImgView() const { return userImgView_; }
  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::Label>& label() const { return label_; }

 private:
  std::shared_ptr<ui::ImageView> userImgView_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> label_;
};

}  // namespace yrk
