/*
 * Puts the trade panels into the application window and takes them out again, with the views' tags
 * as the record of which panel is open. The chart page and the menu maker live in two
 * function-local statics, the page weakly, so a page that is gone reads as null.
 * showLightningOrdersAtTrend needs a maker installed beforehand through setMenuMaker. isTrading
 * and selectPrice look for the form's tag at each call, so they need no notice when the form comes
 * or goes.
 */
#include "YRKTradeLightningOrders.h"

#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"
#include "YRKKLineColorProvider.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKTradeLightningOrders_detail {

// The holder is allocated once and not deleted, so it stays usable during static destruction at
// exit.
std::weak_ptr<YRKLightningOrdersTrend>& kept() {
  static auto* trend = new std::weak_ptr<YRKLightningOrdersTrend>();
  return *trend;
}

YRKTradeLightningOrders::MenuMaker& menuMaker() {
  static auto* maker = new YRKTradeLightningOrders::MenuMaker();
  return *maker;
}

ui::ViewPtr tagged(int64_t tag) {
  auto window = YRKTradeLightningOrders::window();
  return window ? window->viewWithTag(tag) : nullptr;
}

}  // namespace YRKTradeLightningOrders_detail

namespace tlo = YRKTradeLightningOrders_detail;

void YRKTradeLightningOrders::setMenuMaker(MenuMaker maker) { tlo::menuMaker() = std::move(maker); }

std::shared_ptr<ui::Window> YRKTradeLightningOrders::window() { return YRKProjectContext::sharedInstance().appWindow(); }

std::shared_ptr<YRKLightningOrdersTrend> YRKTradeLightningOrders::currentTrend() { return tlo::kept().lock(); }

void YRKTradeLightningOrders::showLightningOrdersAtTrend(const std::shared_ptr<YRKLightningOrdersTrend>& trend) {
  auto w = window();
  if (!trend || !w || !tlo::menuMaker()) return;
  // One panel at a time: a second tap on the quick-trade item starts over.
  for (int64_t tag : {kMenuTag, kFormTag})
    if (auto old = w->viewWithTag(tag)) old->removeFromSuperview();
  // Set before the maker runs, so currentTrend() already answers while the menu is being built. If
  // the maker then returns null, the old panels are gone and the page stays kept.
  tlo::kept() = trend;
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto menu = tlo::menuMaker()(gfx::Rect{0, screen.height() - kPanelHeight, screen.width(), kPanelHeight});
  if (!menu) return;
  menu->setTag(kMenuTag);
  w->addSubview(menu);
}

void YRKTradeLightningOrders::removeLightningOrders() {
  tlo::kept().reset();
  auto view = tlo::tagged(kMenuTag);
  if (!view) view = tlo::tagged(kFormTag);
  if (view) view->removeFromSuperview();
}

void YRKTradeLightningOrders::removeLightningOrdersMenu() {
  if (auto menu = tlo::tagged(kMenuTag)) menu->removeFromSuperview();
}

bool YRKTradeLightningOrders::isTrading() { return tlo::tagged(kFormTag) != nullptr; }

gfx::Rect YRKTradeLightningOrders::markRect(const gfx::Rect& region) {
  if (region.height() <= kMarkMaxHeight) return region;
  // A region at y 100 with height 50 has its middle at 125, so the mark starts at 110 and is 30
  // high.
  return {region.x(), region.midY() - kMarkMaxHeight / 2, region.width(), kMarkMaxHeight};
}

void YRKTradeLightningOrders::selectPrice(float price, const gfx::Rect& regionInWindow) {
  auto w = window();
  if (!w) return;
  auto mark = std::make_shared<ui::View>(markRect(regionInWindow));
  // The mark lies over the order book while it fades, and must not catch the next tap there.
  mark->setUserInteractionEnabled(false);
  mark->layer()->setBorderWidth(1);
  mark->layer()->setBorderColor(YRKKLineColorProvider::themeColor(kMarkColorID).value_or(gfx::Color::clear()));
  if (auto form = w->viewWithTag(kFormTag)) {
    if (auto detail = std::dynamic_pointer_cast<YRKLightningOrderForm>(form)) detail->setTradePrice(price, true);
    w->insertSubviewBelowSubview(mark, form.get());
  } else {
    w->addSubview(mark);
  }
  // The blocks hold the mark weakly, so the animation does not prolong its life; if it goes before
  // the fade ends, they do nothing.
  std::weak_ptr<ui::View> weak = mark;
  ui::View::animate(
      kMarkFadeSeconds, [weak] { if (auto m = weak.lock()) m->setAlpha(0); },
      [weak](bool) { if (auto m = weak.lock()) m->removeFromSuperview(); });
}

}  // namespace yrk
