/*
 * Lays out a header with an arrow and two labels, and folds or unfolds it on a touch. A finished
 * touch goes to tapHandle, which flips the state at once, animates the arrow and tells the
 * delegate in the animation's completion. setCollapse takes the quiet path and lets the next
 * layout turn the arrow.
 */
#include "YRKLTSportsLotteryHeaderView.h"

#include <numbers>

#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryHeaderView_detail {

// Gives the full transform for a state rather than a step from the last one, so applying it
// repeatedly cannot add up turns.
gfx::AffineTransform turnFor(bool collapse) {
  return collapse ? gfx::AffineTransform::rotation(-std::numbers::pi / 2) : gfx::AffineTransform::identity();
}

}  // namespace YRKLTSportsLotteryHeaderView_detail

namespace LTHV = YRKLTSportsLotteryHeaderView_detail;

YRKLTSportsLotteryHeaderView::YRKLTSportsLotteryHeaderView(const gfx::Rect& frame) : ui::ImageView(frame) {
  // u scales the label columns from a 320-point layout: on a 375-point screen it is about 1.17, so
  // the left label starts near 41 instead of 35.
  const double h = frame.size.height, u = ui::Screen::main().bounds().size.width / 320;
  indicator_ = std::make_shared<ui::ImageView>(gfx::Rect{8, (h - 13) / 2, 10, 5});
  addSubview(indicator_);
  leftLabel_ = YRKLTUIUtil::createLeftAlignLabelWithFrame({35 * u, 0, 100 * u, h}, "", std::nullopt, gfx::Font::systemFont(12));
  middleLabel_ =
      YRKLTUIUtil::createLeftAlignLabelWithFrame({145 * u, 0, 100 * u, h}, "", std::nullopt, gfx::Font::systemFont(12));
  addSubview(leftLabel_);
  addSubview(middleLabel_);
  // Touches must reach the header itself, because touchesEnded is what starts a fold.
  setUserInteractionEnabled(true);
}

void YRKLTSportsLotteryHeaderView::setTextColor(gfx::Color color) {
  leftLabel_->setTextColor(color);
  middleLabel_->setTextColor(color);
}

void YRKLTSportsLotteryHeaderView::setCollapse(bool on) {
  collapse_ = on;
  setNeedsLayout();
}

void YRKLTSportsLotteryHeaderView::layoutSubviews() {
  ui::ImageView::layoutSubviews();
  indicator_->setTransform(LTHV::turnFor(collapse_));
}

void YRKLTSportsLotteryHeaderView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::ImageView::touchesEnded(touches, event);
  tapHandle();
}

void YRKLTSportsLotteryHeaderView::tapHandle() {
  collapse_ = !collapse_;
  // The header must be owned by a shared_ptr. Both closures hold it, so it lives until the
  // completion has run.
  auto self = std::static_pointer_cast<YRKLTSportsLotteryHeaderView>(shared_from_this());
  ui::View::animate(
      0.2, [self] { self->indicator_->setTransform(LTHV::turnFor(self->collapse_)); },
      [self](bool) {
        // Reads the state when the completion runs, so two taps made before it both report the
        // final state.
        if (const auto d = self->delegate_.lock()) d->headerViewSectionCollapse(*self, self->section_, self->collapse_);
      });
}

}  // namespace yrk
