#pragma once
// YRKTradeLightningOrders: buying and selling the stock page's security from its minute chart.
// The stock page's quick-trade action opens a panel at the bottom of the application window: the
// lightning menu (the trade module's YRKTradeMenuView, tag 43256990), and after "买"/"卖" the order
// form (YRKTradeDetailView, tag 43256991) with the trade keypad. While the form is open a tap on a
// level of the order book beside the minute chart copies its price into the form
// (selectPrice). Orders, queries and confirmations go through YRKTradeOrdersManager.
//
//  - showLightningOrdersAtTrend(page): keeps the chart page (not retained) and shows the menu,
//    145 points high, across the bottom of the window.
//  - removeLightningOrders: forgets the chart page, removes the menu, or the form when there is
//    no menu. The stock page calls it when it disappears, pages to another security, before it
//    turns, and for tabs other than the charts; a placed order calls it too.
//  - removeLightningOrdersMenu: removes only the menu (the chart tabs switch, the form stays).
//  - isTrading: the form is in the window; the order book counts taps only then.
//  - selectPrice(price, region): marks `region` (window coordinates; a region taller than 30
//    points is cut to 30 around its middle) with a 1-point frame in theme colour 370 that fades
//    out over one second; with the form open, the form takes the price (pulsing) and the mark
//    sits directly under it.
//
// The chart page is seen through YRKLightningOrdersTrend, which the stock page's chart page
// implements. The panels themselves belong to the trade module (they trade through its orders
// manager): it installs the menu's maker at start (setMenuMaker), and its form takes prices as a
// YRKLightningOrderForm. Without a maker the quick-trade action shows nothing.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Graphics/Geometry.h"

namespace ui {
class View;
class Window;
}  // namespace ui

namespace yrk {

class YRKDrawingStockDetailModel;

// What the lightning orders read of the stock page's current chart page.
class YRKLightningOrdersTrend {
 public:
  virtual ~YRKLightningOrdersTrend() = default;
  // The security code with its two-letter market prefix.
  virtual std::string lightningCode() const = 0;
  virtual std::shared_ptr<YRKDrawingStockDetailModel> lightningDetailModel() const = 0;
  // 1 time-share chart, 2 K-line chart.
  virtual int32_t lightningSegmentType() const = 0;
  // The minute chart's right panel shows the order book.
  virtual bool lightningShowsOrderBook() const = 0;
  // Part `index` of that panel in window coordinates (null when there is none).
  virtual gfx::Rect lightningPanRectInWindow(int32_t index) const = 0;
  // The one-time guide to price picking is still to show / has shown.
  virtual bool lightningGuideShouldShow() const { return false; }
  virtual void lightningGuideShown() {}
};

// The open order form as the lightning orders see it: it takes a price picked on the order book.
class YRKLightningOrderForm {
 public:
  virtual ~YRKLightningOrderForm() = default;
  virtual void setTradePrice(float price, bool animation) = 0;
};

class YRKTradeLightningOrders {
 public:
  // Makes the lightning menu for its frame (the trade module's YRKTradeMenuView).
  using MenuMaker = std::function<std::shared_ptr<ui::View>(const gfx::Rect& frame)>;

  static constexpr int64_t kMenuTag = 43256990;
  static constexpr int64_t kFormTag = 43256991;
  static constexpr int64_t kGuideTag = 9199;
  static constexpr double kPanelHeight = 145;
  static constexpr uint32_t kMarkColorID = 370;
  static constexpr double kMarkMaxHeight = 30;
  static constexpr double kMarkFadeSeconds = 1;

  // Installed by the trade module at start; null removes it.
  static void setMenuMaker(MenuMaker maker);

  static void showLightningOrdersAtTrend(const std::shared_ptr<YRKLightningOrdersTrend>& trend);
  static void removeLightningOrders();
  static void removeLightningOrdersMenu();
  static bool isTrading();
  static void selectPrice(float price, const gfx::Rect& regionInWindow);

  // The chart page kept by showLightningOrdersAtTrend (null when none or gone).
  static std::shared_ptr<YRKLightningOrdersTrend> currentTrend();
  // The window the panel goes into (the application's window).
  static std::shared_ptr<ui::Window> window();
  // The rectangle the mark takes for a region.
  static gfx::Rect markRect(const gfx::Rect& region);
};

}  // namespace yrk
