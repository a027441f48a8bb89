#pragma once
// YRKStockToolBar: the 45-point bottom tool bar of the stock page as the container uses it. The
// container gives it the shown security (setStockCode, setStockName, refresh with the stock and
// market types), starts it when it shows and ends it when it hides, and hears its item taps
// (item 8: refresh the current page).
//
// The stock page's real bar (the index column, the action buttons) is made by the container's
// tool bar maker, which the application installs; without one the container shows this plain
// bar.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "UIKit/View.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace yrk {

class YRKStockToolBar : public ui::View {
  FND_CLASS(YRKStockToolBar)

 public:
  static constexpr double kHeight = 45;
  static constexpr int64_t kRefreshItem = 8;

  using ui::View::View;
  virtual void setStockCode(const std::string& code) { code_ = code; }
  virtual void setStockName(const std::string& name) { name_ = name; }
  virtual void refresh(int32_t stockType, int32_t marketType) {
    stockType_ = stockType;
    marketType_ = marketType;
  }
  virtual void start() { running_ = true; }
  // Colours again from the current theme (after a theme switch).
  virtual void updateTheme() {}
  virtual void end() { running_ = false; }
  void setItemClick(std::function<void(int64_t item)> f) { itemClick_ = std::move(f); }
  // The quick-trade action the page takes when the bar's trade item asks for it.
  void setFastTrade(std::function<void()> f) { fastTrade_ = std::move(f); }

  const std::string& stockCode() const { return code_; }
  const std::string& stockName() const { return name_; }
  int32_t stockType() const { return stockType_; }
  int32_t marketType() const { return marketType_; }
  bool isRunning() const { return running_; }

 protected:
  void itemClicked(int64_t item) const {
    if (itemClick_) itemClick_(item);
  }
  void fastTradeRequested() const {
    if (fastTrade_) fastTrade_();
  }

 private:
  std::string code_, name_;
  int32_t stockType_ = 0, marketType_ = 0;
  bool running_ = false;
  std::function<void(int64_t)> itemClick_;
  std::function<void()> fastTrade_;
};


}  // namespace yrk
