#pragma once
// The plan detail page's views.
//
// YRKLTSolutionPayView: the 80-point subscription panel shown while a joint purchase is open:
// "认购: " with the amount field, "三分之一" (1011), "半 包" (1012) and "全 包" (1013) filling a
// third, a half (each rounded half up) or all of the shares left (`maxCanBuy`, total less bought,
// 0 until filled), and "付款" (1003), which hands the field's number (0 when empty or no number)
// to the delegate with a guarantee of 0. The panel only collects the number; the page checks it.
//
// YRKLTSolutionContentCell: the message row shown instead of a plan's numbers (and as the plan
// lists' empty row): a disabled field at 0.35 W, 0.6 W wide, in rgb(180, 137, 69) on
// rgb(255, 231, 197), with the emoticon at (0.2 W, 10) shown once a message is set. messageFor
// gives the message of a reply: visible plans of bet type -1 "此方案为先发后补，方案暂未补充！",
// 3 "此方案为单式投注，请登录网页查看！", other types none; hidden plans by refuse code: 2
// "此方案截止后才能查看！", 3 "此方案跟单后才能查看！", any other "此方案保密！". A message given
// to updateData wins over the reply's; with neither a message nor a bet description the row stays
// as it was.
//
// YRKLTSolutionOrganizerCell (85 high, white): three 25-point lines, a grey caption and a black
// value each: "发起人: " the organiser with the organiser's record (YRKLTHistoryResultView, image
// level 2, no title, from the organiser's four-digit "Scores") at the right of the line,
// "中奖记录: " ("%ld元          %ld次") and "本次佣金: " (the commission, "%@元" of the prize times
// the rate once the plan's process step passes 5, in 16 points and red but "元" in 12; else
// "--"); a sawtooth edge below.
//
// YRKLTMySubscriptionHeaderView: "我的认购" over "%.2f元" of the user's shares ("未认购" when they
// sum to 0) and "我的奖金" over "%@元" of their winnings once the plan is drawn and won, else
// "0.00元"; a tap anywhere reports to the delegate.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"
#include "Graphics/AttributedString.h"
#include "UIKit/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

class YRKLTInterface208SubType1101;
class YRKLTAttributedView;
class YRKLTHistoryResultView;
struct YRKLTBetDescription;
struct YRKLTMyJoinInfo;
class YRKLTSolutionPayView;

class YRKLTSolutionPayViewDelegate {
 public:
  virtual ~YRKLTSolutionPayViewDelegate() = default;
  virtual void solutionPayView(YRKLTSolutionPayView& view, uint64_t buyAmount, uint64_t guaranteeAmount) = 0;
};

class YRKLTSolutionPayView : public ui::View {
  FND_CLASS(YRKLTSolutionPayView)

 public:
  YRKLTSolutionPayView(const gfx::Rect& frame, const std::shared_ptr<YRKLTSolutionPayViewDelegate>& delegate,
                       const std::shared_ptr<ui::TextFieldDelegate>& fieldDelegate);
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply);
  uint64_t maxCanBuy() const { return maxCanBuy_; }
  std::shared_ptr<ui::TextField> buyTF() const { return buyTF_; }
  // As a tap on the button of that tag.
  void buttonAction(int64_t tag);
  // The amounts of the three fill buttons for `m` shares left.
  static uint64_t third(uint64_t m) { return static_cast<uint64_t>(static_cast<double>(m) / 3 + 0.5); }
  static uint64_t half(uint64_t m) { return static_cast<uint64_t>(static_cast<double>(m) * 0.5 + 0.5); }

 private:
  std::weak_ptr<YRKLTSolutionPayViewDelegate> delegate_;
  uint64_t maxCanBuy_ = 0;
  std::shared_ptr<ui::TextField> buyTF_;
};

class YRKLTSolutionContentCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSolutionContentCell)

 public:
  explicit YRKLTSolutionContentCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                    std::string reuseIdentifier = {});
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) { updateData(reply, std::nullopt); }
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply, const std::optional<std::string>& textMessage);
  static std::string messageFor(const YRKLTBetDescription& bet);

  std::shared_ptr<ui::TextField> messageTF() const { return messageTF_; }
  std::shared_ptr<ui::ImageView> emoticonIV() const { return emoticonIV_; }

 private:
  std::shared_ptr<ui::TextField> messageTF_;
  std::shared_ptr<ui::ImageView> emoticonIV_;
};

class YRKLTSolutionOrganizerCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSolutionOrganizerCell)

 public:
  static constexpr double kHeight = 85;

  explicit YRKLTSolutionOrganizerCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                      std::string reuseIdentifier = {});
  // Nothing changes without the organiser in the reply.
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply);
  // The commission text ("--" until the prize is known) and as it is drawn.
  static std::string commissionText(const YRKLTInterface208SubType1101& reply);
  static gfx::AttributedString commissionAttributedText(const std::string& text);

  std::shared_ptr<ui::Label> organizerLabel() const { return organizerLabel_; }
  std::shared_ptr<ui::Label> winHistoryLabel() const { return winHistoryLabel_; }
  std::shared_ptr<YRKLTAttributedView> commissionAmountLabel() const { return commissionAmountLabel_; }
  std::shared_ptr<YRKLTHistoryResultView> historyResultView() const { return historyResultView_; }

 private:
  std::shared_ptr<ui::Label> organizerLabel_, winHistoryLabel_;
  std::shared_ptr<YRKLTAttributedView> commissionAmountLabel_;
  std::shared_ptr<YRKLTHistoryResultView> historyResultView_;
};

namespace YRKLTMySubscriptionHeaderView {
std::string subscriptionText(const YRKLTInterface208SubType1101& reply);
std::string bonusText(const YRKLTInterface208SubType1101& reply);
}  // namespace YRKLTMySubscriptionHeaderView

// The user's subscriptions under the header: YRKLTMySubscriptionTitleCell ("序号", "认购金额",
// "时间", "奖金", 25 high) and one YRKLTMySubscriptionInfoCell per share bought (30 high): its
// number, "<amount>元" ("[保] <amount>元" in red for a guarantee), "MM-dd HH:mm" and
// "<winnings>元" in red; amounts in 16 points, "元" and "[保]" in 12; a 50-point number column,
// then three equal ones.
class YRKLTMySubscriptionTitleCell : public ui::TableViewCell {
  FND_CLASS(YRKLTMySubscriptionTitleCell)

 public:
  explicit YRKLTMySubscriptionTitleCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                        std::string reuseIdentifier = {});
};

class YRKLTMySubscriptionInfoCell : public ui::TableViewCell {
  FND_CLASS(YRKLTMySubscriptionInfoCell)

 public:
  explicit YRKLTMySubscriptionInfoCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                       std::string reuseIdentifier = {});
  void updateData(const std::shared_ptr<YRKLTMyJoinInfo>& join, int64_t index);
  static gfx::AttributedString amountText(const YRKLTMyJoinInfo& join);
  static gfx::AttributedString bonusText(const YRKLTMyJoinInfo& join);
  static std::string timeText(const YRKLTMyJoinInfo& join);

  std::shared_ptr<ui::Label> numberLabel() const { return numberLabel_; }
  std::shared_ptr<ui::Label> timeLabel() const { return timeLabel_; }
  std::shared_ptr<YRKLTAttributedView> buyAmountLabel() const { return buyAmountLabel_; }
  std::shared_ptr<YRKLTAttributedView> bounsLabel() const { return bounsLabel_; }

 private:
  std::shared_ptr<ui::Label> numberLabel_, timeLabel_;
  std::shared_ptr<YRKLTAttributedView> buyAmountLabel_, bounsLabel_;
};

}  // namespace yrk
