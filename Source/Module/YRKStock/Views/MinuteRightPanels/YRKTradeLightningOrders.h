#pragma once
// YRKTradeLightningOrders: the entry of the trade module's quick-order panel as the order-book
// panels beside the minute chart use it.
//
//  - isTrading: the quick-order panel is open. The order-book panels count taps only then.
//  - selectPrice(price, region): marks `region` (window coordinates) with a 1-point frame in
//    theme colour 370 (a region taller than 30 points is cut to 30 around its middle), hands the
//    price to the open panel, then fades the mark out over one second and removes it.
//  - removeLightningOrders: closes the quick-order views.
//
// The panel itself belongs to the trade module; it comes in through setPanel. Until then a
// recording stand-in answers (YRKTradeLightningOrdersStandIn): it is "trading" when a test or
// demo says so and keeps every price it was handed with its region. Main thread.

#include <memory>
#include <vector>

#include "Graphics/Geometry.h"

namespace ui {
class View;
}

namespace yrk {

// What the quick-order panel offers the order book.
class YRKTradeLightningOrdersPanel {
 public:
  virtual ~YRKTradeLightningOrdersPanel() = default;
  virtual bool isTrading() const = 0;
  // The price tapped in the order book, with the tapped row in window coordinates.
  virtual void takePrice(float price, const gfx::Rect& regionInWindow) = 0;
  // Forgets the page it was opened on and closes its menu, or the panel when no menu is open.
  virtual void removeLightningOrders() = 0;
};

// Records what it is handed.
class YRKTradeLightningOrdersStandIn : public YRKTradeLightningOrdersPanel {
 public:
  struct Selection {
    float price = 0;
    gfx::Rect region;
  };
  bool isTrading() const override { return trading_; }
  void setTrading(bool on) { trading_ = on; }
  void takePrice(float price, const gfx::Rect& regionInWindow) override {
    selections_.push_back({price, regionInWindow});
  }
  void removeLightningOrders() override {
    trading_ = false;
    ++removals_;
  }
  const std::vector<Selection>& selections() const { return selections_; }
  int removals() const { return removals_; }

 private:
  bool trading_ = false;
  int removals_ = 0;
  std::vector<Selection> selections_;
};

class YRKTradeLightningOrders {
 public:
  static constexpr uint32_t kMarkColorID = 370;
  static constexpr double kMarkMaxHeight = 30;
  static constexpr double kMarkFadeSeconds = 1;

  static bool isTrading();
  static void selectPrice(float price, const gfx::Rect& regionInWindow);
  // Closes the quick-order views (before the screen turns, for one).
  static void removeLightningOrders();

  // The panel in use (the stand-in until the trade module installs its own; null restores it).
  static std::shared_ptr<YRKTradeLightningOrdersPanel> panel();
  static void setPanel(std::shared_ptr<YRKTradeLightningOrdersPanel> panel);
  // The rectangle the mark takes for a region.
  static gfx::Rect markRect(const gfx::Rect& region);
};

}  // namespace yrk
