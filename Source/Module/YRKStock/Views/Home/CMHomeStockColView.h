#pragma once
// CMHomeStockColView: an index column of the home header: the latest price (centred), the first
// half of the name under its left edge and the change rate under its right edge, price and
// change in theme colour 402 above the last close, 408 below, 15 level. A tap records usage
// operation 1244 ("SH000001") or 1245 ("SZ399006") and, for a stock with a code, opens its minute
// chart (HomeViewServices).
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKStockListItem.h"

namespace yrk {

class CMHomeStockColView : public ui::View {
  FND_CLASS(CMHomeStockColView)

 public:
  // Price and change texts and their colour id of a stock (absent: "--", "--", 15).
  struct Texts {
    std::string price, change;
    uint64_t colorID = 15;
  };
  static Texts textsFor(const YRKStockListItem* stock);
  // The first half of a name (whole characters).
  static std::string halfName(const std::string& name);

  explicit CMHomeStockColView(const gfx::Rect& frame = {});

  const std::shared_ptr<YRKStockListItem>& stock() const { return stock_; }
  void setStock(std::shared_ptr<YRKStockListItem> stock);
  void resizeSubviews();
  void tapped();

  const std::shared_ptr<ui::Label>& newPriceLabel() const { return newPriceLabel_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& zdLabel() const { return zdLabel_; }

  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  std::shared_ptr<YRKStockListItem> stock_;
  std::shared_ptr<ui::Label> newPriceLabel_, nameLabel_, zdLabel_;
};

}  // namespace yrk
