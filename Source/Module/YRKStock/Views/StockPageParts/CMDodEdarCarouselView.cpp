#include "CMDodEdarCarouselView.h"

#include <algorithm>

#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "PopUpsTheme.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace CMDodEdarCarouselView_detail {

using popups::themeColor;

// The first character of a UTF-8 text (a whole code point).
std::string firstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
  return text.substr(0, std::min(length, text.size()));
}

}  // namespace CMDodEdarCarouselView_detail

using namespace CMDodEdarCarouselView_detail;

CMDodEdarCarouselView::CMDodEdarCarouselView(const gfx::Rect& frame, int64_t maxItemCount)
    : ui::View(frame), defaultFrame_(frame), maxItemCount_(std::max<int64_t>(maxItemCount, 1)) {
  setClipsToBounds(true);
  control_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  control_->setIdentifier("rb-control");
  control_->titleLabel()->setFont(gfx::Font::boldSystemFont(14));
  control_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto view = std::dynamic_pointer_cast<CMDodEdarCarouselView>(sender.superview()))
          view->setStatus(view->status() == 0 ? 1 : 0);
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(control_);

  badge_ = std::make_shared<ui::Label>();
  badge_->setFont(gfx::Font::boldSystemFont(12));
  badge_->setTextAlignment(gfx::TextAlignment::Center);
  badge_->setTextColor(gfx::Color::white());
  name_ = std::make_shared<ui::Label>();
  name_->setFont(gfx::Font::boldSystemFont(12));
  detail_ = std::make_shared<ui::Label>();
  detail_->setFont(gfx::Font::systemFont(11));
  for (const auto& label : {badge_, name_, detail_}) addSubview(label);

  // A clear button over the room takes its taps.
  item_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  item_->setIdentifier("rb-item");
  item_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto view = std::dynamic_pointer_cast<CMDodEdarCarouselView>(sender.superview())) view->itemTapped();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(item_);
  setHidden(true);
  updateTheme();
}

CMDodEdarCarouselView::~CMDodEdarCarouselView() {
  if (timer_) timer_->invalidate();
}

void CMDodEdarCarouselView::setItemDatas(const std::vector<OwnerInfoPtr>& owners) {
  items_.clear();
  for (const auto& owner : owners)
    if (owner && int64_t(items_.size()) < maxItemCount_) items_.push_back(owner);
  const bool running = isRunning();
  endCarousel();
  showItem(0);
  if (running) startCarousel();
  updateVisibility();
}

void CMDodEdarCarouselView::setDefaultWithData(const std::vector<OwnerInfoPtr>& owners) {
  endCarousel();
  status_ = 0;
  setFrame(defaultFrame_);
  setItemDatas(owners);
  setHidden(true);
}

void CMDodEdarCarouselView::startCarousel() {
  if (status_ != 0) return;
  if (timer_) timer_->invalidate();
  timer_.reset();
  scheduleNext();
}

void CMDodEdarCarouselView::endCarousel() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

double CMDodEdarCarouselView::currentPeriod() const {
  if (items_.empty()) return kMinimumPeriod;
  return std::max(kMinimumPeriod, items_[size_t(index_) % items_.size()]->ownerPeriod() / 1000.0);
}

void CMDodEdarCarouselView::scheduleNext() {
  // The carousel keeps running with one room, so that a later list of several turns without a
  // new start; it only turns when there is another room to show. The one timer is re-armed
  // with the period of the room it turned to.
  std::weak_ptr<CMDodEdarCarouselView> weak = std::dynamic_pointer_cast<CMDodEdarCarouselView>(shared_from_this());
  timer_ = fnd::Timer::scheduledTimer(currentPeriod(), false, [weak](fnd::Timer& timer) {
    auto self = weak.lock();
    if (!self) return;
    if (self->items_.size() >= 2) self->showItem(size_t(self->index_ + 1) % self->items_.size());
    timer.setFireDate(fnd::Clock::monotonic() + self->currentPeriod());
  });
}

void CMDodEdarCarouselView::hideView() {
  heldHidden_ = true;
  updateVisibility();
}

void CMDodEdarCarouselView::showViewIfAllow() {
  heldHidden_ = false;
  updateVisibility();
}

void CMDodEdarCarouselView::updateVisibility() { setHidden(heldHidden_ || items_.empty()); }

void CMDodEdarCarouselView::setStatus(int32_t status) {
  status_ = status;
  if (status == 0) {
    setFrame(defaultFrame_);
    startCarousel();
  } else {
    endCarousel();
    setFrame({defaultFrame_.maxX() - kControlWidth, defaultFrame_.y(), kControlWidth, defaultFrame_.height()});
  }
  control_->setTitle(status == 0 ? "›" : "‹");
  setNeedsLayout();
}

void CMDodEdarCarouselView::showItem(size_t index) {
  index_ = int64_t(index);
  if (items_.empty()) {
    for (const auto& label : {badge_, name_, detail_}) label->setText("");
    return;
  }
  const OwnerInfo& owner = *items_[index % items_.size()];
  badge_->setText(firstCharacter(owner.ownerName()));
  badge_->setBackgroundColor(gfx::Color::fromHex(owner.colorString()).value_or(themeColor(402, gfx::Color::red())));
  name_->setText(owner.ownerName());
  std::string detail = owner.typeName().empty() ? owner.topic() : owner.typeName();
  if (!owner.roomMembers().empty()) detail += (detail.empty() ? "" : " ") + owner.roomMembers() + "人";
  detail_->setText(detail);
  setNeedsLayout();
}

void CMDodEdarCarouselView::itemTapped() {
  if (items_.empty()) return;
  if (countId_ > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(countId_);
  if (itemClick_) itemClick_(items_[size_t(index_) % items_.size()]);
}

void CMDodEdarCarouselView::updateTheme() {
  setBackgroundColor(themeColor(420, gfx::Color::white()));
  control_->setBackgroundColor(themeColor(40203, gfx::Color::fromRGB(240, 240, 240)));
  control_->setTitleColor(themeColor(429, gfx::Color::black()));
  control_->setTitle(status_ == 0 ? "›" : "‹");
  name_->setTextColor(themeColor(429, gfx::Color::black()));
  detail_->setTextColor(themeColor(412, gfx::Color::gray()));
  if (!items_.empty()) showItem(size_t(index_));
  setNeedsDisplay();
}

void CMDodEdarCarouselView::layoutSubviews() {
  const gfx::Rect b = bounds();
  control_->setFrame({0, 0, kControlWidth, b.height()});
  const double x = kControlWidth + 4, w = std::max(0.0, b.width() - x - 2);
  constexpr double kBadge = 22;
  badge_->setFrame({x + (w - kBadge) / 2, 8, kBadge, kBadge});
  badge_->layer()->setCornerRadius(kBadge / 2);
  badge_->setClipsToBounds(true);
  name_->setFrame({x, 33, w, 15});
  name_->setTextAlignment(gfx::TextAlignment::Center);
  detail_->setFrame({x, 49, w, 14});
  detail_->setTextAlignment(gfx::TextAlignment::Center);
  item_->setFrame({kControlWidth, 0, std::max(0.0, b.width() - kControlWidth), b.height()});
  // Folded to its control, the room is out of sight.
  const bool folded = b.width() <= kControlWidth;
  for (ui::View* v : {static_cast<ui::View*>(badge_.get()), static_cast<ui::View*>(name_.get()),
                      static_cast<ui::View*>(detail_.get()), static_cast<ui::View*>(item_.get())})
    v->setHidden(folded);
}

void CMDodEdarCarouselView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::View::drawRect(ctx, rect);
  ctx.setFillColor(themeColor(510, gfx::Color::fromRGB(200, 200, 200)));
  ctx.fillRect({0, 0, 0.5, bounds().height()});
}

}  // namespace yrk
