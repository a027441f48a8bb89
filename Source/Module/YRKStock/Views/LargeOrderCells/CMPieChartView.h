#pragma once
// CMPieChartView: the pie of the large-order block. It shows how the day's money split over order
// sizes: the four buy shares fill the right half of a ring, clockwise from the top, in the order
// they are given (small, medium, large, extra-large), and the four sell shares fill the left half,
// clockwise from the bottom (extra-large, large, medium, small), so that the extra-large slices of
// both sides meet at the bottom. A share is a text such as "12.50%"; "--" or any text that does not
// start with a number counts 0, and a side whose shares sum to more than 100 is scaled down to its
// half. The centre shows "资金流入" over the inflow text.
//
// Colours (theme ids, looked up at each paint): buy slices 402, sell slices 408, each slice a
// little lighter than the one before; the centre texts 412 (caption) and 402 / 408 (the inflow,
// by its sign; 412 when it has none).
//
// setBuyRateArraySellRateArrayMoneyTotal stores the three values and asks for a repaint only when
// one of the arrays changed (the inflow text alone does not repaint, as the block expects).
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "UIKit/View.h"

namespace yrk {

class CMPieChartView : public ui::View {
  FND_CLASS(CMPieChartView)

 public:
  static constexpr uint64_t kColorIDBuy = 402;
  static constexpr uint64_t kColorIDSell = 408;
  static constexpr uint64_t kColorIDCaption = 412;
  static constexpr double kRingWidth = 22;
  static inline const char kCaption[] = "资金流入";

  explicit CMPieChartView(const gfx::Rect& frame = {});

  void setBuyRateArraySellRateArrayMoneyTotal(std::vector<std::string> buyRates, std::vector<std::string> sellRates,
                                              std::string moneyTotal);
  const std::vector<std::string>& buyRateArray() const { return buyRates_; }
  const std::vector<std::string>& sellRateArray() const { return sellRates_; }
  const std::string& moneyTotal() const { return moneyTotal_; }

  // The sweep of each slice in degrees: the four buy slices, then the four sell slices.
  std::vector<double> sliceSweeps() const;
  // The share a text stands for, in per cent (0 for "--" and other texts without a number).
  static double percentOfText(const std::string& text);

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::vector<std::string> buyRates_;
  std::vector<std::string> sellRates_;
  std::string moneyTotal_;
};

}  // namespace yrk
