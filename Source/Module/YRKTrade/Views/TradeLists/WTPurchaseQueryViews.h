#pragma once
// The fixed-column rows of the winnings (中签) and allotment-number (配号) lists: a header view and
// a row each, for a plain record list (WTCancellationListView's header and row classes). The
// dated query pages show these two lists in their trade grid, so no page puts these rows in yet.
//
// Four columns c = (width - 10) / 4 wide from x 5, labels as high as the view (half of it for
// the stacked name and code), their font shrinking to fit the column.
//   WTPurchaseQueryHeaderView  (its frame's width) system 14 in 163/163/163: "中签日期" left,
//                              "证券名称", "证券代码", "中签数量" centred
//   WTPurchaseQueryCell        (the screen's width) system 16: date left, name, code and winning
//                              shares centred
//   WTDistributionHeaderView   (the screen's width) system 14 in 163/163/163: "配号日期" left,
//                              "证券", "起始配号", "配号数量" right
//   WTDistributionQueryCell    (the screen's width) system 14: date left, the name over the code,
//                              the first allotment number and the count, right
//
// setData keeps the record and reads it by the central data manager's channel (YunLoginType):
//                 winnings                                   allotment numbers
//   channel 1     "init_date", -, "stock_code", "occur_amount"  -, -, "stock_code", "start_no", "occur_amount"
//   channel 2     "ASSIGN_DATE", "SECU_NAME", "SECU_CODE",      "ASSIGN_DATE", "SECU_NAME", "SECU_CODE",
//                 "MATCHED_QTY"                                 "ASSIGN_SN", "ASSIGN_COUNT"
//   trade protocol "1279", "1037", "1036", whole "1047"         "1045", "1037", "1036", "1057", "1058"
// ("-": the channel has no such field; the label is emptied). The trade protocol's winning shares
// are the whole number the text starts with ("1500.00" shows 1500; none: 0).
// Unlike a row that kept the name of the record it showed before when a channel without names
// filled it (so that a reused row named another security), such a row shows no name.
// Main thread.

#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class WTPurchaseQueryHeaderView : public ui::View {
  FND_CLASS(WTPurchaseQueryHeaderView)

 public:
  explicit WTPurchaseQueryHeaderView(const gfx::Rect& frame);
};

class WTDistributionHeaderView : public ui::View {
  FND_CLASS(WTDistributionHeaderView)

 public:
  explicit WTDistributionHeaderView(const gfx::Rect& frame);
};

class WTPurchaseQueryCell : public ui::TableViewCell {
  FND_CLASS(WTPurchaseQueryCell)

 public:
  using ui::TableViewCell::TableViewCell;
  void loadContentView();
  void layoutSubviews() override;
  void setData(const fnd::Value& record);
  const fnd::Value& data() const { return data_; }

  std::shared_ptr<ui::Label> dateLabel, nameLabel, codeLabel, sharesLabel;

 private:
  fnd::Value data_;
};

class WTDistributionQueryCell : public ui::TableViewCell {
  FND_CLASS(WTDistributionQueryCell)

 public:
  using ui::TableViewCell::TableViewCell;
  void loadContentView();
  void layoutSubviews() override;
  void setData(const fnd::Value& record);
  const fnd::Value& data() const { return data_; }

  std::shared_ptr<ui::Label> dateLabel, nameLabel, codeLabel, firstNumberLabel, countLabel;

 private:
  fnd::Value data_;
};

}  // namespace yrk
