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
// "0.00元"; a tap anywhere reports to the delegate. Its arrow points down while the list is open
// and is turned a quarter turn while it is closed (as it starts), turning in 0.3 seconds.
//
// YRKLTFollowProgressCellView: one 30-point line of a chase: the issue, the multiple and the
// state on a rounded panel. Anything but a chase line leaves it as it is.
//
// YRKLTFollowResultView: the pop-up with one chase issue's draw (320 x 50 on the page): a bubble
// whose arrow points at the row, "开奖号码:" and the draw as the game shows its draws: digits
// for 3D, balls, rank digits, dice with "和值:%d" and the sum's pattern for Quick3, cards for
// Poker3; only the caption for another game.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"
#include "Graphics/AttributedString.h"
#include "UIKit/View.h"
#include "YRKLTLotteryCells.h"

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

class YRKLTMySubscriptionHeaderView;

class YRKLTMySubscriptionHeaderViewDelegate {
 public:
  virtual ~YRKLTMySubscriptionHeaderViewDelegate() = default;
  virtual void buttonClickWithOwner(YRKLTMySubscriptionHeaderView& owner) = 0;
};

class YRKLTMySubscriptionHeaderView : public ui::View {
  FND_CLASS(YRKLTMySubscriptionHeaderView)

 public:
  static constexpr double kArrowTurn = 0.3;
  explicit YRKLTMySubscriptionHeaderView(const gfx::Rect& frame = {});
  // Needs the subscriptions and the plan; nothing changes otherwise.
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply);
  void setArrowDirection(bool open);
  bool isOpen() const { return isOpen_; }
  void setDelegate(const std::shared_ptr<YRKLTMySubscriptionHeaderViewDelegate>& delegate) { delegate_ = delegate; }
  std::shared_ptr<ui::Label> subscriptionLabel() const { return subscriptionLabel_; }
  std::shared_ptr<YRKLTAttributedView> bounsLabel() const { return bounsLabel_; }
  std::shared_ptr<ui::ImageView> arrowIV() const { return arrowIV_; }
  std::shared_ptr<ui::Button> tapButton() const { return tapButton_; }

  static std::string subscriptionText(const YRKLTInterface208SubType1101& reply);
  static std::string bonusText(const YRKLTInterface208SubType1101& reply);
  // The bonus as drawn: red but for the last character when won, the last character smaller.
  static gfx::AttributedString bonusAttributedText(const std::string& text, bool won);

 private:
  std::weak_ptr<YRKLTMySubscriptionHeaderViewDelegate> delegate_;
  std::shared_ptr<ui::Label> subscriptionLabel_;
  std::shared_ptr<YRKLTAttributedView> bounsLabel_;
  std::shared_ptr<ui::ImageView> arrowIV_;
  std::shared_ptr<ui::Button> tapButton_;
  bool isOpen_ = true;
};

class YRKLTFollowProgressCellView : public ui::View, public YRKLTMainViewDelegate {
  FND_CLASS(YRKLTFollowProgressCellView)

 public:
  static constexpr int64_t kGameTag = 9000, kMultipleTag = 9001, kStatusTag = 9002;
  explicit YRKLTFollowProgressCellView(const gfx::Rect& frame = {});
  static std::shared_ptr<YRKLTFollowProgressCellView> generateView();
  static double commonCellHeight(const fnd::Value& = {}) { return 30; }
  // A YRKLTFollowLinesItem object.
  void updateData(const fnd::Value& data) override;
  std::shared_ptr<ui::View> panel() const { return panel_; }
  std::shared_ptr<ui::Label> label(int64_t tag) const;

 private:
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Label> labels_[3];
};

class YRKLTFollowResultView : public ui::View {
  FND_CLASS(YRKLTFollowResultView)

 public:
  YRKLTFollowResultView(const gfx::Rect& frame, int64_t type, const std::string& result, bool isUpArrow);
  int64_t lotteryType() const { return lotteryType_; }
  std::shared_ptr<ui::ImageView> background() const { return background_; }
  std::shared_ptr<ui::Label> caption() const { return caption_; }
  // The game's draw view (none for another game).
  std::shared_ptr<ui::View> resultView() const { return resultView_; }

 private:
  int64_t lotteryType_ = 0;
  std::shared_ptr<ui::ImageView> background_;
  std::shared_ptr<ui::Label> caption_;
  std::shared_ptr<ui::View> resultView_;
};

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
