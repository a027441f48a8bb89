#include "CMCirclePopView.h"

#include "Foundation/Dispatch.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "UIView+Util.h"

namespace yrk {

CMCirclePopView::CMCirclePopView(const gfx::Rect& frame, std::weak_ptr<CMCirclePopViewDelegate> delegate)
    : ui::View(frame), delegate_(std::move(delegate)), foldedHeight_(frame.height()) {
  setClipsToBounds(false);
  setBackgroundColor(gfx::Color::clear());
  originBtn_ = std::make_shared<ui::Button>(bounds());
  originBtn_->setTitle("origin");
  if (auto d = this->delegate()) d->circlePopViewOrigin(*originBtn_);
  UIView_Util::setCornerRadius(*originBtn_, frame.width() / 2);
  UIButton_Util::bindTouchUpInsideEventCallback(*originBtn_, [this](ui::Control&) {
    auto keep = shared_from_this();
    showPopView(type_ == 0);
  });
  addSubview(originBtn_);
}

double CMCirclePopView::unfoldHeight() const {
  const float h = float(originBtn_->frame().height());
  return double((h + 10.0f) * float(popViewsCount_) + 10.0f);
}

double CMCirclePopView::unfoldedCentreY(size_t i) const {
  const double bh = i < openViewsArray_.size() ? openViewsArray_[i]->frame().height() : originBtn_->frame().height();
  return unfoldHeight() - kGap - double(i) * (bh + kGap) - bh / 2;
}

void CMCirclePopView::didMoveToSuperview() {
  if (superview() && popViewsCount_ >= 1) buildColumn();
}

void CMCirclePopView::buildColumn() {
  // A view moved again gets a fresh column rather than a second one over the first.
  for (const auto& old : openViewsArray_) old->removeFromSuperview();
  openViewsArray_.clear();
  const gfx::Rect folded{0, 0, bounds().width(), originBtn_->frame().height()};
  const auto n = popViewsCount_;
  for (int64_t k = 0; k < n; ++k) {
    auto button = std::make_shared<ui::Button>(folded);
    const int64_t index = n - 1 - k;
    if (auto d = delegate()) d->circlePopViewOpen(*button, index);
    button->setTag(index);
    UIView_Util::setCornerRadius(*button, bounds().width() / 2);
    std::weak_ptr<ui::Button> weakButton = button;
    UIButton_Util::bindTouchUpInsideEventCallback(*button, [this, weakButton](ui::Control&) {
      auto keep = shared_from_this();
      auto b = weakButton.lock();
      if (!b) return;
      showPopViewAnimation(false, false);
      if (auto d = delegate()) d->circlePopViewSelectAtIndex(*b, b->tag());
    });
    insertSubviewAtIndex(button, 0);
    openViewsArray_.push_back(button);
  }
  if (isShow_) placeColumnUnfolded();
}

void CMCirclePopView::refreshViewState(int64_t state) {
  const double L = unfoldHeight();
  gfx::Rect f = frame();
  if (state != 0) {
    originBtn_->setSelected(true);
    f.size.height += L;
    f.origin.y -= L;
    setFrame(f);
    for (const auto& sub : subviews()) UIView_Util::setOriginY(*sub, UIView_Util::originY(*sub) + L);
  } else {
    originBtn_->setSelected(false);
    const double mainHeight = originBtn_->frame().height();
    f.origin.y += f.height() - mainHeight;
    f.size.height = mainHeight;
    setFrame(f);
    for (const auto& sub : subviews()) UIView_Util::setOriginY(*sub, 0);
  }
}

void CMCirclePopView::placeColumnUnfolded() {
  for (size_t i = 0; i < openViewsArray_.size(); ++i)
    UIView_Util::setCenterY(*openViewsArray_[i], unfoldedCentreY(i));
}

void CMCirclePopView::disableOriginFor(double seconds) {
  originBtn_->setEnabled(false);
  std::weak_ptr<ui::Button> weak = originBtn_;
  fnd::DispatchQueue::mainQueue().after(seconds, [weak] {
    if (auto b = weak.lock()) b->setEnabled(true);
  });
}

void CMCirclePopView::after(double seconds, void (CMCirclePopViewDelegate::*message)()) {
  std::weak_ptr<CMCirclePopView> weak = std::static_pointer_cast<CMCirclePopView>(shared_from_this());
  fnd::DispatchQueue::mainQueue().after(seconds, [weak, message] {
    auto self = weak.lock();
    if (!self) return;
    if (auto d = self->delegate()) (d.get()->*message)();
  });
}

void CMCirclePopView::showPopView(bool show) {
  // A repeated request for the state already shown would grow or shrink the view once more.
  if (show == isShow_) return;
  const double L = unfoldHeight();
  if (show) {
    isShow_ = true;
    type_ = 1;
    refreshViewState(1);
    if (auto d = delegate()) d->circlePopviewWillShow();
    for (size_t i = 0; i < openViewsArray_.size(); ++i) {
      const auto& button = openViewsArray_[i];
      const double t = unfoldedCentreY(i), x = button->frame().width() / 2;
      auto spring = std::make_shared<ui::KeyframeAnimation>("position");
      spring->setValues({gfx::Point{x, L + button->frame().height() / 2}, gfx::Point{x, t + 10}, gfx::Point{x, t - 3},
                         gfx::Point{x, t}});
      spring->setKeyTimes({0, 0.3, 0.7, 1});
      spring->setDuration(kUnfoldDuration);
      button->layer()->setPosition({x, t});
      button->layer()->addAnimation(spring, "spring");
    }
    disableOriginFor(kUnfoldDuration);
    after(kUnfoldDuration, &CMCirclePopViewDelegate::circlePopViewDidShow);
  } else {
    isShow_ = false;
    type_ = 0;
    if (auto d = delegate()) d->circlePopViewWillHidden();
    std::weak_ptr<CMCirclePopView> weak = std::static_pointer_cast<CMCirclePopView>(shared_from_this());
    ui::View::animate(kFoldDuration, [weak, L] {
      auto self = weak.lock();
      if (!self) return;
      for (const auto& b : self->openViewsArray_) UIView_Util::setCenterY(*b, L + b->frame().width() / 2);
    }, [weak](bool) {
      auto self = weak.lock();
      if (self && !self->isShow_) self->refreshViewState(0);
    });
    disableOriginFor(kFoldDuration);
    after(kUnfoldDuration, &CMCirclePopViewDelegate::circlePopViewDidHidden);
  }
}

void CMCirclePopView::showPopViewAnimation(bool show, bool animated) {
  if (animated) {
    showPopView(show);
    return;
  }
  if (show == isShow_) return;
  isShow_ = show;
  type_ = show ? 1 : 0;
  refreshViewState(type_);
  if (show) placeColumnUnfolded();
  if (auto d = delegate()) show ? d->circlePopViewDidShow() : d->circlePopViewDidHidden();
}

}  // namespace yrk
