/*
 * Draws two progress displays: a bar whose two coloured parts grow to widths in proportion to two
 * counts, and a modal card that shows a percentage and then an outcome. The card is driven from
 * outside: notifySucess or notifyFailure sets the state, and setProgress queues applyProgress,
 * which from 100 % on queues finish. finish acts on the state it finds at that moment, so the
 * outcome has to be set before it runs. The queued steps hold the card weakly and do nothing once
 * it is destroyed.
 */
#include "ProgressViews.h"

#include <algorithm>

#include "Foundation/Dispatch.h"
#include "UIImage+ImageWithColor.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace progress_views_detail {

constexpr char kRedHex[] = "c03611";
constexpr char kGreenHex[] = "4ca92a";
// In points, not a fraction: the width both parts have before they grow.
constexpr double kStartWidth = 0.1;

gfx::Path outAndBack(double from, double to, double y) {
  gfx::Path path;
  path.moveTo({from, y});
  path.lineTo({to, y});
  path.closePath();
  return path;
}

std::shared_ptr<ui::ShapeLayer> lineLayer(const gfx::Rect& bounds, gfx::Color color, double width, const gfx::Path& path) {
  auto layer = std::make_shared<ui::ShapeLayer>();
  layer->setFrame(bounds);
  layer->setStrokeColor(color);
  layer->setFillColor(gfx::Color::clear());
  layer->setLineJoin(gfx::LineJoin::Round);
  layer->setLineCap(gfx::LineCap::Round);
  layer->setLineWidth(width);
  layer->setPath(path);
  return layer;
}

}  // namespace progress_views_detail

// --- CMTransactProgressView

CMTransactProgressView::CMTransactProgressView(const gfx::Rect& frame) : View(frame) {
  setBackgroundColor(gfx::Color::clear());
  rView_ = std::make_shared<ui::ImageView>();
  lView_ = std::make_shared<ui::ImageView>();
  addSubview(rView_);
  addSubview(lView_);
  place(progress_views_detail::kStartWidth, progress_views_detail::kStartWidth);
}

void CMTransactProgressView::place(double redWidth, double greenWidth) {
  const double w = bounds().size.width, h = bounds().size.height;
  rView_->setFrame({0, 0, redWidth, h});
  // Green is anchored at the right: its left edge moves as it widens, so it grows towards red.
  lView_->setFrame({w - greenWidth, 0, greenWidth, h});
  // The images are made anew for the size just set, so each matches its view's frame.
  rView_->setImage(UIImage_ImageWithColor::imageWithColor(YRKLTUIUtil::colorWithHexStr(progress_views_detail::kRedHex),
                                                          {redWidth, h}));
  lView_->setImage(UIImage_ImageWithColor::imageWithColor(
      YRKLTUIUtil::colorWithHexStr(progress_views_detail::kGreenHex), {greenWidth, h}));
}

std::pair<double, double> CMTransactProgressView::targetWidths(int32_t r, int32_t l, double width) {
  double red = width / 2, green = width / 2;
  // Widened before adding, since two large int32_t counts can overflow 32 bits.
  const int64_t sum = int64_t(r) + int64_t(l);
  if (r == 0 && l != 0) {
    red = 0, green = width;
  } else if (r != 0 && l == 0) {
    red = width, green = 0;
  } else if (r != 0 && l != 0 && sum >= 1) {
    // For 3 against 1 on a width of 200: red 150 - 0.5 = 149.5 and green 50 - 0.5 = 49.5. The test
    // for a sum of at least 1 also rules out a division by zero.
    red = double(r) * width / double(sum) - 0.5;
    green = double(l) * width / double(sum) - 0.5;
  }
  // A small share can fall below zero: 1 against 999 on 200 gives 0.2 - 0.5 = -0.3, kept at 0.
  // With counts 3 and -1, red comes to 299.5 and is cut to 200.
  return {std::clamp(red, 0.0, width), std::clamp(green, 0.0, width)};
}

void CMTransactProgressView::showAnimationWithRValue(int32_t r, int32_t l) {
  rValue_ = r;
  lValue_ = l;
  // Set outside the animation, so each call grows the parts from the edges even when the bar still
  // shows an earlier result.
  place(progress_views_detail::kStartWidth, progress_views_detail::kStartWidth);
  const std::pair<double, double> widths = targetWidths(r, l, bounds().size.width);
  ui::View::animate(0.3, [&] { place(widths.first, widths.second); });
}

// --- YRKUploadProgressView

std::shared_ptr<YRKUploadProgressView> YRKUploadProgressView::alertUploadProgressWithFistProgress(
    int64_t firstProgress, Action complete, Action canle, Action failure) {
  (void)firstProgress;  // the card always opens at its drawn 12 %
  auto window = ui::WindowRegistry::shared().keyWindow();
  // The three actions are dropped here without being called.
  if (!window) return nullptr;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // 30 points stay free at each side. The height of 155 is where the cancel button ends, 105 + 50.
  auto card = std::make_shared<YRKUploadProgressView>(
      gfx::Rect{30, screen.size.height / 3, screen.size.width - 60, 155});
  card->setTag(kCardTag);
  card->completeAction_ = std::move(complete);
  card->canleAction_ = std::move(canle);
  card->failureAction_ = std::move(failure);

  auto dim = std::make_shared<ui::View>(screen);
  dim->setBackgroundColor(gfx::Color::black());
  dim->setAlpha(0.5);
  dim->setTag(kDimTag);
  // Added before the card so that it lies beneath it. The window owns the dimming view; the card
  // keeps a weak reference, with which dismiss finds it.
  window->addSubview(dim);
  card->dimView_ = dim;
  window->addSubview(card);

  // The transform scales what is drawn and leaves the bounds alone, so the layout made in the
  // constructor still holds.
  card->setTransform(gfx::AffineTransform::scale(0.5, 0.5));
  ui::View::animateWithSpring(0.5, 0, 0.3, 0, ui::ViewAnimationOptions{},
                              [&] { card->setTransform(gfx::AffineTransform::scale(1, 1)); });
  return card;
}

YRKUploadProgressView::YRKUploadProgressView(const gfx::Rect& frame) : View(frame) { renderView(); }

void YRKUploadProgressView::renderView() {
  using progress_views_detail::lineLayer;
  using progress_views_detail::outAndBack;
  const double w = bounds().size.width;
  setClipsToBounds(true);
  layer()->setCornerRadius(5);
  setBackgroundColor(gfx::Color::white());

  textLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 28, w, 15});
  textLabel_->setBackgroundColor(gfx::Color::clear());
  textLabel_->setText("正在发送, 请耐心等待");
  textLabel_->setTextAlignment(gfx::TextAlignment::Center);
  textLabel_->setTextColor(gfx::Color::fromRGB(171, 171, 171));
  textLabel_->setFont(gfx::Font::systemFont(12));
  addSubview(textLabel_);

  outProgress_ = lineLayer(bounds(), gfx::Color::fromRGB(206, 206, 206), 18, outAndBack(20, w - 20, 64));
  layer()->addSublayer(outProgress_);
  // 4 points thinner than the grey line and starting 2 points further in, so a grey rim stays
  // visible: 2 points above and below, and 4 at the left end (caps at x 15 against 11).
  innerProgress_ = lineLayer(bounds(), gfx::Color::fromRGB(35, 167, 243), 14, outAndBack(22, w - 22, 64));
  // 12 / 200 = 0.06, in step with the label's opening "12%".
  innerProgress_->setStrokeEnd(0.06);
  layer()->addSublayer(innerProgress_);

  auto separator = std::make_shared<ui::View>(gfx::Rect{0, 104, w, 1});
  separator->setBackgroundColor(gfx::Color::fromRGB(206, 206, 206));
  addSubview(separator);

  cancleBtn_ = std::make_shared<ui::Button>(gfx::Rect{0, 105, w, 50});
  cancleBtn_->setTitle(std::string("取消发送"));
  cancleBtn_->setTitleColor(gfx::Color::fromRGB(33, 151, 243));
  cancleBtn_->titleLabel()->setFont(gfx::Font::systemFont(18));
  // The handler finds the card through the button's superview and captures nothing, so no
  // ownership cycle arises. The button has to stay a direct child of the card for this to work.
  cancleBtn_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto card = std::dynamic_pointer_cast<YRKUploadProgressView>(sender.superview())) card->handleCancle();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(cancleBtn_);

  // Centred on the line: 44 + 40 / 2 = 64, the line's y. Added after the line layers, so the white
  // digits lie over them.
  progressLabel_ = std::make_shared<ui::Label>(gfx::Rect{25, 44, 40, 40});
  progressLabel_->setBackgroundColor(gfx::Color::clear());
  progressLabel_->setText("12%");
  progressLabel_->setTextAlignment(gfx::TextAlignment::Center);
  progressLabel_->setFont(gfx::Font::systemFont(10));
  progressLabel_->setTextColor(gfx::Color::white());
  addSubview(progressLabel_);
}

void YRKUploadProgressView::setProgress(int64_t percent) {
  // Stored at once, so progress() returns the new value while the display still shows the old one
  // for 0.5 s.
  progress_ = percent;
  std::weak_ptr<YRKUploadProgressView> weak = sharedAs<YRKUploadProgressView>();
  // The percentage is captured by value: each queued update shows its own number even if progress_
  // has moved on since.
  fnd::DispatchQueue::mainQueue().after(0.5, [weak, percent] {
    if (auto card = weak.lock()) card->applyProgress(percent);
  });
}

void YRKUploadProgressView::applyProgress(int64_t percent) {
  innerProgress_->setStrokeEnd(double(percent) / 200.0);
  progressLabel_->setText(std::to_string(percent) + "%");
  // On a card 315 wide, 50 % gives 271 x 0.5 - 3 = 132.5, and 100 % gives 268, where the 40-point
  // label ends at 308, inside the card.
  const double x = (bounds().size.width - 44) * double(percent) / 100.0 - 3;
  ui::View::animate(0.1, [&] {
    gfx::Rect f = progressLabel_->frame();
    f.origin.x = x;
    progressLabel_->setFrame(f);
  });
  if (percent < 100) return;
  std::weak_ptr<YRKUploadProgressView> weak = sharedAs<YRKUploadProgressView>();
  fnd::DispatchQueue::mainQueue().after(0.2, [weak, percent] {
    if (auto card = weak.lock()) card->finish(percent);
  });
}

void YRKUploadProgressView::finish(int64_t) {
  // The state is read now, not when 100 % was set, so a notify call made within the 0.7 s of both
  // delays still counts. kSending matches neither branch.
  if (state_ == kSucceeded) {
    // Runs before the removal, so the callback still finds the card in its window. The timer's
    // locked pointer keeps the card alive throughout.
    if (completeAction_) completeAction_(*this);
    dismiss();
  } else if (state_ == kFailed) {
    if (failureAction_) failureAction_(*this);
    textLabel_->setText("发送失败,请重试");
    // Only the title changes; the button still runs handleCancle, which calls canleAction_ and
    // then removes the card.
    cancleBtn_->setTitle(std::string("确定"));
  }
}

void YRKUploadProgressView::handleCancle() {
  // The callback or the removal from the window may drop the last other reference, and dismiss
  // still needs the card.
  auto keep = shared_from_this();
  if (canleAction_) canleAction_(*this);
  dismiss();
}

void YRKUploadProgressView::dismiss() {
  // A card made directly by its constructor has no dimming view; the lock then gives null and only
  // the card is removed.
  if (auto dim = dimView_.lock()) dim->removeFromSuperview();
  removeFromSuperview();
}

void YRKUploadProgressView::setOutColor(gfx::Color color) { outProgress_->setStrokeColor(color); }
void YRKUploadProgressView::setInnerColor(gfx::Color color) { innerProgress_->setStrokeColor(color); }
void YRKUploadProgressView::setCancleColor(gfx::Color color) { cancleBtn_->setTitleColor(color); }

}  // namespace yrk
