/*
 * Shows an advertisement in a strip that stays hidden while there is nothing to show. Setting a
 * configuration empties the inner item view, draws item 0 if the list has entries, and then
 * updates the visibility and its callback. Drawing is offered to the delegate first and falls back
 * to a plain text label.
 */
#include "AdvertisementView.h"

#include <utility>

#include "UIKit/Label.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace AdvertisementView_detail {

std::shared_ptr<AdvertisementSlots>& installed() {
  static std::shared_ptr<AdvertisementSlots> slots;
  return slots;
}

// The fallback serves both when no theme is set and when the theme lacks the colour.
gfx::Color themeColor(uint64_t colorID, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

}  // namespace AdvertisementView_detail

namespace AdD = AdvertisementView_detail;

AdvertisementSlots& AdvertisementSlots::shared() {
  static AdvertisementSlots standIn;
  return AdD::installed() ? *AdD::installed() : standIn;
}

void AdvertisementSlots::setShared(std::shared_ptr<AdvertisementSlots> slots) { AdD::installed() = std::move(slots); }

AdvertisementView::AdvertisementView(const gfx::Rect& frame) : ui::View(frame) {
  itemView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), frame.height()});
  itemView_->setBackgroundColor(gfx::Color::clear());
  itemView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(itemView_);
  setHidden(true);
}

void AdvertisementView::setConfig(std::optional<AdvertisementConfig> config) {
  config_ = std::move(config);
  for (const auto& child : itemView_->subviews()) child->removeFromSuperview();
  const bool show = config_ && !config_->advertiementConfigData.dataList.empty();
  if (show) drawItem(0);
  setHidden(!show);
  // Two filled configurations in a row call back once. The state is stored first, so a callback
  // that sets a configuration compares with the new value.
  if (show != shown_) {
    shown_ = show;
    if (visibilityCallback_) visibilityCallback_(show);
  }
}

void AdvertisementView::drawItem(int64_t index) {
  if (auto delegate = delegate_.lock()) {
    // True means the delegate has filled the item view itself.
    if (delegate->AdvertisementView(*this, *itemView_, index)) return;
  }
  const auto& items = config_->advertiementConfigData.dataList;
  if (index < 0 || size_t(index) >= items.size()) return;
  const auto bounds = itemView_->bounds();
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, bounds.width() - 20, bounds.height()});
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(gfx::Font::systemFont(14));
  label->setTextColor(textColor_.value_or(AdD::themeColor(kDefaultTextColorID, gfx::Color::darkGray())));
  label->setText(items[size_t(index)].text);
  itemView_->addSubview(label);
}

}  // namespace yrk
