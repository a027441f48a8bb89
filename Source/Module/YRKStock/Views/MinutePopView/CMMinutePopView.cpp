/*
 * Builds three icon-and-caption pairs over a dark background and passes touches on to a weakly
 * held delegate. The constructor places the pairs and wires each button to reportAction with its
 * index, so the order of the arrays is also the order of the action types. iconNamed serves both
 * the constructor and hasAddStockBtn. popViewShow takes the height from the bounds at the time of
 * the call, so the buttons come to rest where they were laid out only if the height has not
 * changed since creation.
 */
#include "CMMinutePopView.h"

#include "CMBounceAnimation.h"
#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Graphics/Context.h"
#include "UIKit/Layer.h"

namespace yrk {

namespace CMMinutePopView_detail {

const char* const kImages[3] = {"minuteaddstock.png", "minuteshare.png", "minuteadddesk.png"};
const char* const kCaptions[3] = {"添加自选", "分享好友", "添至桌面"};
const char kDeleteImage[] = "minutedeletestock.png";
const char kDeleteCaption[] = "删除自选";

// A white outline icon in a 48-point circle.
gfx::Image outline(const std::string& name) {
  gfx::Context ctx({CMMinutePopView::kButtonSize, CMMinutePopView::kButtonSize}, 2);
  ctx.setStrokeColor(gfx::Color::white());
  ctx.setFillColor(gfx::Color::white());
  ctx.setLineWidth(2);
  ctx.beginPath();
  // The ellipse is inset by 2 points because the stroke of width 2 reaches 1 point beyond the
  // path; at the canvas edge it would be clipped.
  ctx.addEllipseInRect({2, 2, 44, 44});
  ctx.strokePath();
  ctx.beginPath();
  // Both stock icons share the horizontal bar, a minus for removal; the add icon crosses it at the
  // centre (24, 24) to make a plus.
  if (name == "minuteaddstock.png" || name == kDeleteImage) {
    ctx.moveTo(14, 24);
    ctx.lineTo(34, 24);
    if (name == "minuteaddstock.png") {
      ctx.moveTo(24, 14);
      ctx.lineTo(24, 34);
    }
    ctx.strokePath();
  } else if (name == "minuteshare.png") {
    // Three joined dots.
    ctx.moveTo(30, 16);
    ctx.lineTo(18, 24);
    ctx.lineTo(30, 32);
    ctx.strokePath();
    for (gfx::Point p : {gfx::Point{30, 16}, gfx::Point{18, 24}, gfx::Point{30, 32}}) {
      ctx.beginPath();
      ctx.addEllipseInRect({p.x - 3.5, p.y - 3.5, 7, 7});
      ctx.fillPath();
    }
  } else {
    // A phone with a plus on its screen.
    ctx.addRect({16, 11, 16, 26});
    // This branch takes any name not matched above, so a further icon without a file would also
    // come out as the phone.
    ctx.moveTo(21, 33);
    ctx.lineTo(27, 33);
    ctx.moveTo(24, 18);
    ctx.lineTo(24, 28);
    ctx.moveTo(19, 23);
    ctx.lineTo(29, 23);
    ctx.strokePath();
  }
  return ctx.makeImage();
}

}  // namespace CMMinutePopView_detail

gfx::Image CMMinutePopView::iconNamed(const std::string& fileName) {
  const std::string folder = fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), kImageFolder);
  gfx::Image found = CommonDrawFunc::retinaImageNamed(fileName, folder);
  return found.isNull() ? CMMinutePopView_detail::outline(fileName) : found;
}

CMMinutePopView::CMMinutePopView(const gfx::Rect& frame, std::weak_ptr<MinutePopViewDelegate> adelegate)
    : ui::View(frame), adelegate_(std::move(adelegate)) {
  namespace d = CMMinutePopView_detail;
  setBackgroundColor(gfx::Color::black().withAlpha(kBackgroundAlpha));
  const double W = frame.width(), H = frame.height();
  // 144 is three buttons of 48. The six gaps are one at each edge and two between neighbours: W =
  // 375 gives g = 38.5 and x = 38.5, 163.5, 288.5, with the last button ending at 336.5, again
  // 38.5 from the edge.
  const double g = (W - 144) / 6;
  const double xs[3] = {g, 3 * g + 48, 5 * g + 96};
  for (size_t k = 0; k < 3; ++k) {
    auto button = std::make_shared<ui::Button>(gfx::Rect{xs[k], H / 2 - 88, kButtonSize, kButtonSize});
    button->setImage(iconNamed(d::kImages[k]));
    const int32_t type = int32_t(k);
    // The button is this view's own subview: it does not outlive the view in use.
    button->addTarget([this, type](ui::Control&, const ui::Event*) { reportAction(type); },
                      ui::ControlEvents::TouchUpInside);
    addSubview(button);
    buttons_[k] = button;

    auto label = std::make_shared<ui::Label>(gfx::Rect{xs[k] - 50, H / 2 - 30, kCaptionWidth, kCaptionHeight});
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextColor(gfx::Color::white());
    label->setFont(gfx::Font::systemFont(14));
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setText(d::kCaptions[k]);
    addSubview(label);
    labels_[k] = label;
  }
}

// Only the picture and caption change. The button still reports type 0 on both faces, so the
// delegate has to know by itself whether to add or remove.
void CMMinutePopView::hasAddStockBtn(bool hasStock) {
  namespace d = CMMinutePopView_detail;
  buttons_[0]->setImage(iconNamed(hasStock ? d::kDeleteImage : d::kImages[0]));
  labels_[0]->setText(hasStock ? d::kDeleteCaption : d::kCaptions[0]);
}

void CMMinutePopView::popViewShow() {
  const double H = bounds().height();
  for (size_t k = 0; k < 3; ++k) {
    // The end values are layer centres, not tops. A button made at H/2 - 88 with height 48 is
    // already centred on H/2 - 64; a caption's centre is H/2 - 22.5 at creation, so the entrance
    // leaves it 2.5 points lower.
    const std::pair<ui::View*, double> moves[2] = {{buttons_[k].get(), H / 2 - 64}, {labels_[k].get(), H / 2 - 20}};
    for (const auto& [view, end] : moves) {
      auto bounce = CMBounceAnimation::create("position.y", kStartY[k], end, kDurations[k], kBounces, kStiffness);
      view->layer()->addAnimation(bounce, kAnimationKey);
      // The animation changes only what is shown. Once it ends the layer shows its model value, so
      // without this line a caption would jump back to its place from creation.
      view->layer()->setValueForKeyPath("position.y", end);
    }
  }
}

void CMMinutePopView::reportAction(int32_t type) {
  auto delegate = adelegate();
  if (delegate && delegate->answers(MinutePopViewDelegateMember::Type)) delegate->minutePopViewType(*this, type);
}

void CMMinutePopView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  auto delegate = adelegate();
  if (delegate && delegate->answers(MinutePopViewDelegateMember::Touches)) delegate->minutePopViewTouches(*this, event);
}

}  // namespace yrk
