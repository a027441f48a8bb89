#include "YRKMarqueeViewController.h"

#include "Graphics/Font.h"
#include "UIKit/Label.h"

namespace yrk {

const std::shared_ptr<YRKMarqueeViewController>& YRKMarqueeViewController::shareInstance() {
  static const auto* shared = new std::shared_ptr<YRKMarqueeViewController>(create<YRKMarqueeViewController>());
  return *shared;
}

void YRKMarqueeViewController::loadView() { setView(std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 30})); }

void YRKMarqueeViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  line_ = std::make_shared<ui::Label>();
  line_->setFont(gfx::Font::systemFont(12));
  line_->setTextColor(gfx::Color::fromRGB(150, 156, 168));
  view()->addSubview(line_);
  showItems();
}

void YRKMarqueeViewController::setRegion(const gfx::Rect& region) {
  region_ = region;
  view()->setFrame(region);
  line_->setFrame({5, 0, region.size.width - 10, region.size.height});
}

void YRKMarqueeViewController::startMarquee() {
  view()->setFrame(region_);
  line_->setFrame({5, 0, region_.size.width - 10, region_.size.height});
  running_ = true;
}

void YRKMarqueeViewController::endMarquee() { running_ = false; }

void YRKMarqueeViewController::setItems(std::vector<std::shared_ptr<YRKStockListItem>> items) {
  items_ = std::move(items);
  if (isViewLoaded()) showItems();
}

void YRKMarqueeViewController::showItems() {
  // Until the quotes arrive the strip says what it is for.
  std::string text = items_.empty() ? "指数行情" : "";
  for (const auto& item : items_) {
    if (!item) continue;
    if (!text.empty()) text += "   ";
    text += item->name();
  }
  line_->setText(text);
}

}  // namespace yrk
