#pragma once
// INFO_ITEM_ROW: the texts and colours of a one-line index quote (name, code, latest price,
// amount, change, change percentage, arrow state), read from one quote-list item. The index show
// view holds one and draws from it. Every answer is worked out from the item at the time of the
// call; nothing is cached. Without an item the texts are empty and the colours those of a flat
// quote.
//
// n = newprice, l = lastclose (scaled integers, `decimal` digits):
//   getZDString        "--" when n is 0, "0.00" when n = l, else "+" / "-" and |n - l| written
//                      by FormatPrice (length 8, `decimal` digits; the magnitude reads 0 when n
//                      is below 1)
//   change colour      (getZFStringColor, getZDStringColor, getNewPriceColor) RGB 239, 57, 57
//                      when n - l >= 1, RGB 76, 169, 42 when n < l, theme 12 when equal
//   getArrowImaViewState  1 when n > l, -1 when equal, 0 when n < l
// The other texts are the quote list's (YRKStockListItemTools): name, code without its market
// prefix (theme 40311 both), price (the last close while there is no price), amount of type 0
// (its colour, theme 40303), and the change-percentage forms.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "YRKListItemColor.h"
#include "YRKStockListItem.h"

namespace yrk {

class INFO_ITEM_ROW : public fnd::Object {
  FND_CLASS(INFO_ITEM_ROW)

 public:
  static constexpr uint32_t kNameColorID = 40311;

  INFO_ITEM_ROW() = default;
  explicit INFO_ITEM_ROW(std::shared_ptr<YRKStockListItem> item) : stocklistData_(std::move(item)) {}

  const std::shared_ptr<YRKStockListItem>& stocklistData() const { return stocklistData_; }
  void setStocklistData(std::shared_ptr<YRKStockListItem> item) { stocklistData_ = std::move(item); }

  std::string getIndexNameString() const;
  YRKListItemColor getIndexNameColor() const;
  std::string getStockCodeString() const;
  YRKListItemColor getStockCodeColor() const;
  std::string getNewPrice() const;
  YRKListItemColor getNewPriceColor() const;
  std::string getAmountString() const;
  YRKListItemColor getAmountStringColor() const;
  std::string getZDString() const;
  YRKListItemColor getZDStringColor() const;
  std::string getZFString() const;
  std::string getZFStringWithUnit() const;
  std::string getZFStringWithUnitEx() const;
  YRKListItemColor getZFStringColor() const;
  int getArrowImaViewState() const;

 private:
  std::shared_ptr<YRKStockListItem> stocklistData_;
};

}  // namespace yrk
