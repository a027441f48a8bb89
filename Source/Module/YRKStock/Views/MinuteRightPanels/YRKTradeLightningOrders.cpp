#include "YRKTradeLightningOrders.h"

#include "UIKit/Layer.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

namespace YRKTradeLightningOrders_detail {

// The holder is allocated once and never deleted, so it stays usable while other static objects
// are destroyed at exit.
std::shared_ptr<YRKTradeLightningOrdersPanel>& installed() {
  static auto* panel = new std::shared_ptr<YRKTradeLightningOrdersPanel>();
  return *panel;
}

}  // namespace YRKTradeLightningOrders_detail

std::shared_ptr<YRKTradeLightningOrdersPanel> YRKTradeLightningOrders::panel() {
  auto& p = YRKTradeLightningOrders_detail::installed();
  if (!p) p = std::make_shared<YRKTradeLightningOrdersStandIn>();
  return p;
}

void YRKTradeLightningOrders::setPanel(std::shared_ptr<YRKTradeLightningOrdersPanel> panel) {
  YRKTradeLightningOrders_detail::installed() = std::move(panel);
}

bool YRKTradeLightningOrders::isTrading() { return panel()->isTrading(); }

void YRKTradeLightningOrders::removeLightningOrders() { panel()->removeLightningOrders(); }

gfx::Rect YRKTradeLightningOrders::markRect(const gfx::Rect& region) {
  if (region.height() <= kMarkMaxHeight) return region;
  return {region.x(), region.midY() - kMarkMaxHeight / 2, region.width(), kMarkMaxHeight};
}

// Without a key window only the mark is left out; the price is still handed over.
void YRKTradeLightningOrders::selectPrice(float price, const gfx::Rect& regionInWindow) {
  if (auto window = ui::WindowRegistry::shared().keyWindow()) {
    auto mark = std::make_shared<ui::View>(markRect(regionInWindow));
    // The mark lies over the row, so it must let touches through.
    mark->setUserInteractionEnabled(false);
    mark->layer()->setBorderWidth(1);
    mark->layer()->setBorderColor(YRKKLineColorProvider::themeColor(kMarkColorID).value_or(gfx::Color::clear()));
    window->addSubview(mark);
    // The window owns the mark. The animation blocks hold it weakly, so they do nothing if it is
    // gone before they run.
    std::weak_ptr<ui::View> weak = mark;
    ui::View::animate(
        kMarkFadeSeconds, [weak] { if (auto m = weak.lock()) m->setAlpha(0); },
        [weak](bool) { if (auto m = weak.lock()) m->removeFromSuperview(); });
  }
  // Runs after the mark was added, so a panel that rearranges the window's views finds it already
  // there.
  panel()->takePrice(price, regionInWindow);
}

}  // namespace yrk
