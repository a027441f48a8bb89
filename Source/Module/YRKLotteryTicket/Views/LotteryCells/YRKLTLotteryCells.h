#pragma once
// The lottery's shared list rows.
//
// YRKLTFoundDetailCell: one money movement of the fund details (YRKLTAmountDetailInfoItem) on
// the light ticket background, 49.5 high, with a time axis on the left that joins the rows of a
// day: the dot, the line, the month-day badge ("MM.dd", characters 5-9 of the insert time, else
// of the trade time, when it has 10) and the hour:minute badge (characters 11-15, when it has
// 16). Its labels by layout type:
//   0 all movements  trade type name; "订单号：<id>"; "<amount>元" (red above 0, else green);
//                    "资金" (funds account) or "澄彩币"
//   1 recharges      type name; status name; "+<amount>元" red above 0, else "-<amount>元" green
//   2 withdrawals    account type; the Alipay account, else "尾号<last four>" ("尾号" alone
//                    below four); status name; "<amount>元"; "手续费：<charge, 2 decimals>"
// Amounts show without their sign, with decimals. Any other type shows the axis alone.
// refreshTimershaft places the axis by the row's place in its list (0 first, 1 middle, 2 last,
// 3 the only row) and whether the row starts a day (the date shown; otherwise the time moves up).
//
// YRKLTLotteryStyleCell: two text lines (info, shrinking to fit, and value) on a stretchable
// card with a line between them; the page that uses it fills and re-frames the labels.
//
// YRKLTCommonTableCell: a row that hosts one panel view adopting YRKLTMainViewDelegate and
// passes it its data; the row height is the panel class's (heightForCommonTableCell<Panel>).
// YRKLTFirstTitleCellView is such a panel: a 30-point row of column titles (type 0: a 50-point
// first column and three equal ones with a line under them; type 1: equal columns from x 10, the
// first left-aligned and the last right-aligned; another type: none), tagged 0, 1, ... in
// column order. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTAccountReplies.h"

namespace yrk {

class YRKLTFoundDetailCell : public ui::TableViewCell {
  FND_CLASS(YRKLTFoundDetailCell)

 public:
  enum Place : int { kFirst = 0, kMiddle = 1, kLast = 2, kOnly = 3 };
  static constexpr double kRowHeight = 49.5;

  YRKLTFoundDetailCell(ui::TableViewCellStyle style, std::string reuseIdentifier,
                       const YRKLTAmountDetailInfoItem& item, int type);
  void refreshTimershaft(bool dayStart, int place);

  // The texts a movement shows on its date and time badges.
  static std::string dateText(const YRKLTAmountDetailInfoItem& item);
  static std::string timeText(const YRKLTAmountDetailInfoItem& item);
  // The list place of row `row` among `count`.
  static int placeOf(size_t row, size_t count);

  std::shared_ptr<ui::Label> dateLable() const { return dateLable_; }
  std::shared_ptr<ui::Label> timeLable() const { return timeLable_; }
  std::shared_ptr<ui::ImageView> timeHeaderImageView() const { return timeHeaderImageView_; }
  std::shared_ptr<ui::ImageView> timeLineImageView() const { return timeLineImageView_; }
  // The labels of the layout type, in the order of the table above.
  const std::vector<std::shared_ptr<ui::Label>>& detailLabels() const { return details_; }

 private:
  void addDetail(const gfx::Rect& frame, const std::string& text, gfx::Color colour, double size,
                 gfx::TextAlignment alignment);
  std::shared_ptr<ui::Label> dateLable_, timeLable_;
  std::shared_ptr<ui::ImageView> timeHeaderImageView_, timeLineImageView_;
  std::shared_ptr<ui::ImageView> dateBadge_, timeBadge_;
  std::vector<std::shared_ptr<ui::Label>> details_;
};

class YRKLTLotteryStyleCell : public ui::TableViewCell {
  FND_CLASS(YRKLTLotteryStyleCell)

 public:
  explicit YRKLTLotteryStyleCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                 std::string reuseIdentifier = {});

  std::shared_ptr<ui::Label> lotteryStyleInfoLabel() const { return info_; }
  std::shared_ptr<ui::Label> lotteryStyleValueLabel() const { return value_; }
  std::shared_ptr<ui::ImageView> lotteryStyleBackView() const { return back_; }
  std::shared_ptr<ui::ImageView> lineView() const { return line_; }

 private:
  std::shared_ptr<ui::Label> info_, value_;
  std::shared_ptr<ui::ImageView> back_, line_;
};

// A panel a YRKLTCommonTableCell can host. Panel classes also give
//   static double commonCellHeight(const fnd::Value& data);   the row height for the data
//   static std::shared_ptr<Panel> generateView();              a new panel sized for the row
class YRKLTMainViewDelegate {
 public:
  virtual ~YRKLTMainViewDelegate() = default;
  virtual void updateData(const fnd::Value& data) = 0;
};

class YRKLTCommonTableCell : public ui::TableViewCell {
  FND_CLASS(YRKLTCommonTableCell)

 public:
  explicit YRKLTCommonTableCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {}, std::shared_ptr<ui::View> panelView = nullptr);

  std::shared_ptr<ui::View> panelView() const { return panel_; }
  void setPanelView(std::shared_ptr<ui::View> panel);
  void updateData(const fnd::Value& data);

  template <class Panel>
  static double heightForCommonTableCell(const fnd::Value& data) {
    return Panel::commonCellHeight(data);
  }

 private:
  std::shared_ptr<ui::View> panel_;
};

class YRKLTFirstTitleCellView : public ui::View, public YRKLTMainViewDelegate {
  FND_CLASS(YRKLTFirstTitleCellView)

 public:
  explicit YRKLTFirstTitleCellView(const gfx::Rect& frame = {}) : YRKLTFirstTitleCellView(frame, {}, -1) {}
  YRKLTFirstTitleCellView(const gfx::Rect& frame, const std::vector<std::string>& titles, int type);

  static std::shared_ptr<YRKLTFirstTitleCellView> generateView();
  static double commonCellHeight(const fnd::Value&) { return 30; }
  void updateData(const fnd::Value&) override {}
};

}  // namespace yrk
