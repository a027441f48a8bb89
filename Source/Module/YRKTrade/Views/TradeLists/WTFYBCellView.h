#pragma once
// The header and row of the cash product's movement list (the fund orders of the cash product's
// detail page). WTTTYCellView is the row's other name.
//
// WTFYBHeadView: blank, white, opaque (no column captions).
// WTFYBCellView: a 15 × 15 direction picture at x 5, the kind (15 points, at (25, 4), a column
// wide and half the row high) over the date and time ("%@  %@" of 1038 and 1039, 12 points,
// light grey, from half the row down, two columns wide) and the amount (16 points,
// right-aligned, at (2 columns + 20, 4), two columns wide and the row high); a column is
// (width − 30) ÷ 4. By the business name 1027:
//   containing "申购": "转入", "fybBuy.png", "+%@" of 1093 in theme colour 402;
//   else containing "赎回": "转出", "fybSell.png", "-%@" of 1093 in blue;
//   else: the name itself, no picture (a reused row drops the previous one), 1093 as it is, black.
// A record without 1027 shows an empty kind. The row never expands: a tap goes to the list's
// accordion delegate.
// Main thread only.

#include <memory>

#include "WTPositionListView.h"

namespace yrk {

class WTFYBHeadView : public WTPositionHeaderView {
  FND_CLASS(WTFYBHeadView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class WTFYBCellView : public WTPositionAccordionCell {
  FND_CLASS(WTFYBCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;

  std::shared_ptr<ui::ImageView> _buySellImg;
  std::shared_ptr<ui::Label> _transferTypeLabel, _DealTimeLabel, _AssetsLabel;
  const fnd::Value& listdata() const { return data_; }
};

using WTTTYCellView = WTFYBCellView;

}  // namespace yrk
