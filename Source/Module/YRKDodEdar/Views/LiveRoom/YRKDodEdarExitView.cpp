/*
 * Builds the screen shown when a broadcast has ended and passes its two buttons on to the
 * delegate. Creation runs build once, which places everything upward from the bottom edge: the
 * back button, the home button above it, then the viewer count and the title. Each position is
 * derived from the one before, so that order has to stay. The view does no navigation itself.
 */
#include "YRKDodEdarExitView.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "Graphics/AttributedString.h"
#include "UIImage+Util.h"

namespace yrk {

namespace dod_edar_exit_view_detail {

constexpr gfx::Color kExitBlue = gfx::Color::fromRGB(62, 106, 197);
constexpr gfx::Color kExitBackground = gfx::Color::fromRGB(18, 26, 42);

std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title) {
  auto b = std::make_shared<ui::Button>(frame);
  // Half of the 44 point height both callers pass, which makes the ends round.
  b->layer()->setCornerRadius(22);
  // Without clipping, the blue background of the pressed state would show square corners outside
  // the border.
  b->setClipsToBounds(true);
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(kExitBlue);
  b->setTitle(title);
  b->setTitleColor(kExitBlue);
  b->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  b->setBackgroundImage(UIImage_Util::imageWithColor(kExitBlue), ui::ControlState::Highlighted);
  return b;
}

}  // namespace dod_edar_exit_view_detail

namespace deev = dod_edar_exit_view_detail;

std::shared_ptr<YRKDodEdarExitView> YRKDodEdarExitView::initWithFrame(
    const gfx::Rect& frame, const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo) {
  auto view = std::make_shared<YRKDodEdarExitView>(frame);
  view->setTag(kTag);
  // Runs after make_shared, as build needs a shared pointer to the view for its weak reference.
  view->build(roomInfo);
  return view;
}

void YRKDodEdarExitView::build(const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo) {
  const double w = bounds().width(), h = bounds().height();
  setBackgroundColor(deev::kExitBackground);
  // The view owns the buttons and the buttons keep these handlers, so a strong pointer in them
  // would be a cycle that never frees the view.
  std::weak_ptr<YRKDodEdarExitView> weak = sharedAs<YRKDodEdarExitView>();

  back_ = deev::button({67, h - 80 - 44, w - 134, 44}, "返    回");
  back_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->backHome();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(back_);

  // Ends 10 points above the back button: in a 480 high view it covers 302 to 346, and the back
  // button starts at 356.
  home_ = deev::button({67, h - 80 - 88 - 10, w - 134, 44}, "主播首页");
  home_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->anchorHomePage();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(home_);

  // Sits at 218 where there is room, otherwise 45 above the home button, which leaves 10 points
  // below the 35 high label. A 400 high view has the button at 222 and the count at 177.
  const double countY = std::min(home_->frame().y() - 45, 218.0);
  count_ = std::make_shared<ui::Label>(gfx::Rect{(w - 200) / 2, countY, 200, 35});
  count_->setBackgroundColor(gfx::Color::clear());
  // Without room info the count reads 0.
  const std::string number = fnd::format("%d", roomInfo ? roomInfo->pvcount() : 0);
  gfx::TextAttributes numberStyle;
  numberStyle.font = gfx::Font::systemFont(20);
  numberStyle.foregroundColor = deev::kExitBlue;
  gfx::TextAttributes tailStyle;
  tailStyle.font = gfx::Font::systemFont(18);
  tailStyle.foregroundColor = gfx::Color::white();
  gfx::AttributedString text(number, numberStyle);
  text.append(gfx::AttributedString(" 人看过", tailStyle));
  count_->setAttributedText(text);
  count_->setTextAlignment(gfx::TextAlignment::Center);
  count_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  addSubview(count_);

  // Follows the count upward on short screens; the 60 high title then ends 10 points above it.
  const double titleY = std::min(count_->frame().y() - 70, 148.0);
  title_ = std::make_shared<ui::Label>(gfx::Rect{(w - 200) / 2, titleY, 200, 60});
  title_->setText("直播结束");
  title_->setFont(gfx::Font::systemFont(34));
  title_->setTextColor(deev::kExitBlue);
  title_->setTextAlignment(gfx::TextAlignment::Center);
  title_->setBackgroundColor(gfx::Color::clear());
  addSubview(title_);
}

void YRKDodEdarExitView::backHome() {
  // The delegate is held weakly, so once it is gone a tap does nothing.
  if (auto d = delegate_.lock()) d->dodEdarExitRoom(*this);
}

void YRKDodEdarExitView::anchorHomePage() {
  if (auto d = delegate_.lock()) d->dodEdarGoAnchorHome(*this);
}

}  // namespace yrk
