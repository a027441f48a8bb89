#pragma once
// The star plans' rows.
//
// YRKLTStarProjectCellView (226 high in its lists): the star team band (picture, name, the record
// badge "近%@投%@中" from "<plans>,<hits>" — anything else "近0投0中" —, "累计中奖%@元" with the
// amount grouped and red, the follow button "+关注" / "已关注") over the plan card, which shows
// one panel by the team's status: 1 the pre-sale panel ("预计盈利" "%.0f%%~%.0f%%", "认购人数(人)",
// "认购金额(元)", the buttons "10元预投", "50元预投", "100元预投", tags 1001-1003), 2 the
// published panel (the first two matches "%@ vs %@", "预期盈利", "方案金额(元)", "抢购1倍",
// "抢购5倍", "抢购10倍", tags 1011-1013, and the corner badge counting down from the page's
// server time to the first sold plan's end), 0 "暂无明星方案" without the corner badge; any other
// status shows no panel and keeps the badge. A tap on the name area, the plan area (its upper
// 107 points), the follow button or a buy button goes to the delegate; the buy buttons send
// nothing while the status is 0. The countdown stops when the status changes and when the cell
// goes.
//
// YRKLTStarHistoryCell (40 high): a date plate with the month and day of a record's time ("06-25"
// of "2016-06-25 20:00:00"; a time of 9 characters or fewer leaves it empty), the prize grouped
// and "%d%%" of the rate.
//
// YRKLTSuperBuyFollowCell (130 high): the "民间牛人" row of one organiser's plan: game, ring,
// organiser, "剩余/总额(元)" "%ld/%ld", "累计中奖(元)", an amount field ("剩余%ld元"), "抢购"
// (tag 0: more than the remainder toasts "还剩余%ld可购" and sends nothing; otherwise the text as
// typed goes to the delegate) and "全包" (tag 1: the remainder at once).
//
// Main thread (the countdown ticks on its own thread and sets its text on the main queue).

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"

namespace yrk {

class AsyncImageView;
class YRKLTAttributedLabel;
class YRKLTCountdownLabel;
class YRKLTProgressView;
struct YRKLTTeamProjectItem;
struct YRKLTStarHistoryItem;
struct YRKLTProjectsListItem;
class YRKLTStarProjectCellView;

class YRKLTStarProjectCellDelegate {
 public:
  virtual ~YRKLTStarProjectCellDelegate() = default;
  virtual void starProjectCellDidProjectDetailBtnPressed(YRKLTStarProjectCellView& cell) {}
  virtual void starprojectCellDidMainViewTapped(YRKLTStarProjectCellView& cell) {}
  virtual void starProjectCellDidFollowBtnPressed(YRKLTStarProjectCellView& cell) {}
  virtual void starProjectCellDidBottomBtn1Pressed(YRKLTStarProjectCellView& cell, bool isPublished) {}
  virtual void starProjectCellDidBottomBtn2Pressed(YRKLTStarProjectCellView& cell, bool isPublished) {}
  virtual void starProjectCellDidBottomBtn3Pressed(YRKLTStarProjectCellView& cell, bool isPublished) {}
};

class YRKLTStarProjectCellView : public ui::TableViewCell {
  FND_CLASS(YRKLTStarProjectCellView)

 public:
  static constexpr double kHeight = 226;
  explicit YRKLTStarProjectCellView(const std::string& reuseIdentifier = {});
  ~YRKLTStarProjectCellView() override;

  // The texts the band and the panels show.
  static std::string rateText(const std::string& teamRate);
  static std::string perText(double minPer, double maxPer);
  static std::string totalWinText(uint64_t amount);  // "累计中奖%@元"
  static std::string moneyText(double amount);       // grouped, no decimals

  const std::shared_ptr<YRKLTTeamProjectItem>& model() const { return model_; }
  void setModel(const std::shared_ptr<YRKLTTeamProjectItem>& model);
  int projectionStatus() const { return projectionStatus_; }
  void setProjectionStatus(int status);
  bool isFollowed() const { return followed_; }
  void setFollowed(bool followed);
  void setStartTime(std::string start) { startTime_ = std::move(start); }
  const std::string& startTime() const { return startTime_; }
  void setDelegate(const std::shared_ptr<YRKLTStarProjectCellDelegate>& delegate) { delegate_ = delegate; }

  void layoutSubviews() override;

  // Entry points of the taps (the driver taps the views; tests may call these).
  void projectDetailBtnPressed();
  void mainViewPressed();
  void guanZhuBtnPressed();
  void bottomBtnPressed(int64_t tag);

  const std::shared_ptr<ui::Button>& gzBtn() const { return gzBtn_; }
  const std::shared_ptr<ui::View>& publishedView() const { return publishedView_; }
  const std::shared_ptr<ui::View>& unPublishedView() const { return unPublishedView_; }
  const std::shared_ptr<ui::View>& noProjectionView() const { return noProjectionView_; }
  const std::shared_ptr<ui::View>& jzView() const { return jzView_; }
  const std::shared_ptr<ui::Label>& labelTeamName() const { return labelTeamName_; }
  const std::shared_ptr<YRKLTAttributedLabel>& labelBuyAndWinCount() const { return labelBuyAndWinCount_; }
  const std::shared_ptr<YRKLTAttributedLabel>& labelTotalWinAmt() const { return labelTotalWinAmt_; }
  const std::shared_ptr<ui::Label>& labelYJYL() const { return labelYJYL_; }
  const std::shared_ptr<ui::Label>& labelRGRS() const { return labelRGRS_; }
  const std::shared_ptr<ui::Label>& labelRGJE() const { return labelRGJE_; }
  const std::shared_ptr<ui::Label>& labelMatch1() const { return labelMatch1_; }
  const std::shared_ptr<ui::Label>& labelMatch2() const { return labelMatch2_; }
  const std::shared_ptr<ui::Label>& labelYJYLYS() const { return labelYJYL_YS_; }
  const std::shared_ptr<ui::Label>& labelFAJE() const { return labelFAJE_; }
  const std::shared_ptr<ui::Label>& labelRedFlag() const { return labelRedFlag_; }
  const std::shared_ptr<YRKLTCountdownLabel>& labelCountDown() const { return labelCountDown_; }
  const std::shared_ptr<ui::View>& labelBuyAndWinCountWrapper() const { return labelBuyAndWinCountWrapper_; }
  // The line between the team's name area and the follow button.
  const std::shared_ptr<ui::View>& bandSeparator() const { return bandSeparator_; }

 private:
  std::shared_ptr<ui::Button> buyButton(ui::View& panel, const char* title, int64_t tag, double x, double bottom);
  std::shared_ptr<YRKLTTeamProjectItem> model_;
  std::weak_ptr<YRKLTStarProjectCellDelegate> delegate_;
  std::string startTime_;
  bool followed_ = false;
  int projectionStatus_ = 0;
  std::shared_ptr<ui::View> mainView_, publishedView_, unPublishedView_, noProjectionView_, jzView_, nameArea_;
  std::shared_ptr<ui::Label> labelTeamName_, labelYJYL_, labelRGRS_, labelRGJE_, labelMatch1_, labelMatch2_,
      labelYJYL_YS_, labelFAJE_, labelRedFlag_;
  std::shared_ptr<ui::View> labelBuyAndWinCountWrapper_, bandSeparator_;
  std::shared_ptr<YRKLTAttributedLabel> labelBuyAndWinCount_, labelTotalWinAmt_;
  std::shared_ptr<AsyncImageView> imageTeamePicture_;
  std::shared_ptr<ui::Button> gzBtn_;
  std::shared_ptr<YRKLTCountdownLabel> labelCountDown_;
};

class YRKLTStarHistoryCell : public ui::TableViewCell {
  FND_CLASS(YRKLTStarHistoryCell)

 public:
  static constexpr double kHeight = 40;
  explicit YRKLTStarHistoryCell(const std::string& reuseIdentifier = {});
  // The date of a record's time ("" for a time of 9 characters or fewer).
  static std::string dateText(const std::string& time);
  void setHistoryItem(const std::shared_ptr<YRKLTStarHistoryItem>& item);
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& labelZJJE();
  const std::shared_ptr<ui::Label>& labelYLL();

 private:
  std::shared_ptr<YRKLTStarHistoryItem> item_;
  std::shared_ptr<ui::Label> dateLabel_, labelZJJE_, labelYLL_;
};

class YRKLTSuperBuyFollowCellDelegate {
 public:
  virtual ~YRKLTSuperBuyFollowCellDelegate() = default;
  virtual void buyFollowCell(const std::shared_ptr<YRKLTProjectsListItem>& plan, const std::string& amount) = 0;
};

class YRKLTHistoryResultView;

class YRKLTSuperBuyFollowCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSuperBuyFollowCell)

 public:
  static constexpr double kHeight = 130;
  explicit YRKLTSuperBuyFollowCell(const std::string& reuseIdentifier = {});
  void updateData(const std::shared_ptr<YRKLTProjectsListItem>& plan);
  void setDelegate(const std::shared_ptr<YRKLTSuperBuyFollowCellDelegate>& delegate) { delegate_ = delegate; }
  void buttonAction(int64_t tag);
  uint64_t remainder() const;
  const std::shared_ptr<YRKLTProjectsListItem>& curData() const { return curData_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  // The framed ground the amount field lies on.
  const std::shared_ptr<ui::View>& amountGround() const { return amountGround_; }
  const std::shared_ptr<ui::Label>& totalAmountLabel() const { return totalAmountLabel_; }
  const std::shared_ptr<ui::Label>& totalWinLabel() const { return totalWinLabel_; }
  const std::shared_ptr<YRKLTHistoryResultView>& historyResultView() const { return historyResultView_; }

 private:
  std::shared_ptr<YRKLTProjectsListItem> curData_;
  std::weak_ptr<YRKLTSuperBuyFollowCellDelegate> delegate_;
  std::shared_ptr<YRKLTHistoryResultView> historyResultView_;
  std::shared_ptr<ui::Label> gameNameLabel_, organierLabel_, totalAmountLabel_, totalWinLabel_;
  std::shared_ptr<YRKLTProgressView> progressView_;
  std::shared_ptr<ui::TextField> amountField_;
  std::shared_ptr<ui::View> amountGround_;
};

}  // namespace yrk
