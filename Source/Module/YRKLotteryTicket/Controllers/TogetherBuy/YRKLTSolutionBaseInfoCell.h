#pragma once
// YRKLTSolutionBaseInfoCell: the first row of a plan's detail (135 points; white): the game and
// issue ("<game name> 第<issue>期"), for a joint purchase its state, the ticket button (the ticket
// state's name; enabled, in red, only when the tickets are printed (state code 4), the game has
// ticket samples and the content may be seen; grey otherwise), for a joint purchase the
// completion ring (bought and guaranteed whole percents) and "<n>人", the amounts block
// (the amount by buy and chase state: "实际金额" / "方案预算" / "方案总额"; "注数*倍数" or
// "追号期数"; "可认购" the shares left, or "奖金" "--" until the prize is known; for a joint
// purchase "佣金" "<rate>%"), the win stamp (red once the prize is known and won with printed
// tickets, grey when won otherwise), and "发起时间: " / "截止时间: " as "MM-dd HH:mm".
// Its ticket button tells the delegate (solutionBaseInfoCellToPublish), which opens the ticket
// sample page (ticketSamplePage: the plan's game, the reply's project id, the game's service).
//
// The class also holds the game tables: getGameSubName (a game id's display name, "" for any
// other id) and getServerId (the service of a game's ticket samples: 203 the pools 101-104, 200
// football 121-124, 127, 128, 202 basketball 131-135, 0 for every other id).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

class YRKLTAttributedView;
class YRKLTInterface208SubType1101;
class YRKLTLotteryStyleVC;
class YRKLTProgressView;
class YRKLTSolutionBaseInfoCell;

class YRKLTSolutionBaseInfoCellDelegate {
 public:
  virtual ~YRKLTSolutionBaseInfoCellDelegate() = default;
  virtual void solutionBaseInfoCellToPublish(YRKLTSolutionBaseInfoCell& cell) = 0;
};

class YRKLTSolutionBaseInfoCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSolutionBaseInfoCell)

 public:
  static constexpr double kHeight = 135;

  YRKLTSolutionBaseInfoCell(ui::TableViewCellStyle style, std::string reuseIdentifier, const std::string& gameTypeName,
                            const std::string& gameTypeId, bool isMergeType);
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply, bool isValidGameId);
  void buttonAction();
  // The delegate the ticket button tells (set once the cell is owned).
  void setCellDelegate(const std::shared_ptr<YRKLTSolutionBaseInfoCellDelegate>& delegate);

  static std::string getGameSubName(int64_t gameTypeId);
  static int32_t getServerId(int32_t gameTypeId);
  // The ticket sample page of a plan of `gameTypeId`, its first page asked at once: the project
  // is the reply's (`projectId`, the one the page was opened with, when the reply names none).
  // Null without a reply or when the project id is not a number.
  static std::shared_ptr<YRKLTLotteryStyleVC> ticketSamplePage(int64_t gameTypeId, const YRKLTInterface208SubType1101* reply,
                                                               const std::string& projectId);

  const std::string& curGameTypeName() const { return curGameTypeName_; }
  const std::string& curGameTypeId() const { return curGameTypeId_; }
  bool isMergeType() const { return isMergeType_; }
  std::shared_ptr<ui::Label> nameLabel() const { return nameLabel_; }
  std::shared_ptr<ui::Label> solutionStateLabel() const { return solutionStateLabel_; }
  std::shared_ptr<ui::Button> lotteryStateButton() const { return lotteryStateButton_; }
  std::shared_ptr<YRKLTProgressView> progressView() const { return progressView_; }
  std::shared_ptr<ui::Label> buyNoLabel() const { return buyNoLabel_; }
  std::shared_ptr<ui::Label> projectAmountTitleLabel() const { return projectAmountTitleLabel_; }
  std::shared_ptr<ui::Label> totalAmountLabel() const { return totalAmountLabel_; }
  std::shared_ptr<ui::Label> afterNoPeriods() const { return afterNoPeriods_; }
  std::shared_ptr<ui::Label> timesLabel() const { return timesLabel_; }
  std::shared_ptr<ui::Label> canBuyTitleLabel() const { return canBuyTitleLabel_; }
  std::shared_ptr<YRKLTAttributedView> canBuyLabel() const { return canBuyLabel_; }
  std::shared_ptr<ui::Label> commissionLabel() const { return commissionLabel_; }
  std::shared_ptr<ui::ImageView> winIV() const { return winIV_; }
  std::shared_ptr<ui::Label> startTimeLabel() const { return startTimeLabel_; }
  std::shared_ptr<ui::Label> deadLineLabel() const { return deadLineLabel_; }
  // The can-buy value as text (what canBuyLabel shows) and which picture the stamp shows ("" hidden).
  const std::string& canBuyText() const { return canBuyText_; }
  const std::string& stampName() const { return stampName_; }

 private:
  std::weak_ptr<YRKLTSolutionBaseInfoCellDelegate> cellDelegate_;
  std::string curGameTypeName_, curGameTypeId_, canBuyText_, stampName_;
  bool isMergeType_ = false, buttonWired_ = false;
  std::shared_ptr<ui::Label> nameLabel_, solutionStateLabel_, buyNoLabel_, projectAmountTitleLabel_, totalAmountLabel_,
      afterNoPeriods_, timesLabel_, canBuyTitleLabel_, commissionLabel_, startTimeLabel_, deadLineLabel_;
  std::shared_ptr<ui::Button> lotteryStateButton_;
  std::shared_ptr<YRKLTProgressView> progressView_;
  std::shared_ptr<YRKLTAttributedView> canBuyLabel_;
  std::shared_ptr<ui::ImageView> winIV_;
};

}  // namespace yrk
