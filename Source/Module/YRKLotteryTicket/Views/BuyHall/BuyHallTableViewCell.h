#pragma once
// BuyHallTableViewCell: one game of the buy hall: icon, name, a second line (the jackpot or the
// game's slogan), a third line counting down to the sales deadline (or naming a hot
// match for the sports games) and the badges plus award, draw tonight, single-match fixed odds
// and sales stopped.
//
// The hall gives the cell its reply (buyHallObj, not owned) and then the game type
// (setLotteryType), which fills the row from the game's item. The countdown listens to the
// hall's one-second "UpdateBuyHallViewCellNotification" (posted on any thread; labels change on
// the main queue) only while it matters: always for Quick3 and Poker3, for the other countdown
// games when the deadline is under an hour away; the sports rows never count down.
//
// When a Quick3 or Poker3 issue closes and the tick came from the hall (a BuyHallRefreshTarget),
// the cell asks the hall once for new data: before the day's first issue at that time, during
// the selling hours ten seconds later, afterwards not at all. The selling hours are the
// server's (09:00-22:35 for Quick3, 09:00-22:05 otherwise, on the server's clock as the reply's
// "serverTime" tells it against the device's), as the game pages count them. The deadlines are
// the server's too: the countdown runs on the server's clock, so a device whose clock is off
// still shows the time the server keeps selling.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTHallReplies.h"

namespace yrk {

// What the cell asks of the hall that ticks it.
class BuyHallRefreshTarget {
 public:
  virtual ~BuyHallRefreshTarget() = default;
  virtual void refreshData(const fnd::Value& userInfo) = 0;
};

class BuyHallTableViewCell : public ui::TableViewCell {
  FND_CLASS(BuyHallTableViewCell)

 public:
  static constexpr double kRowHeight = 82;
  static constexpr char kUpdateNotification[] = "UpdateBuyHallViewCellNotification";
  static constexpr char kReuseIdentifier[] = "BuyHallTableViewCell";
  static constexpr char kClosedText[] = "当前期次已截止，请期待下期";

  explicit BuyHallTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
  ~BuyHallTableViewCell() override;

  int64_t lotteryType() const { return lotteryType_; }
  void setLotteryType(int64_t type);
  std::shared_ptr<YRKLTInterface209SubType101> buyHallObj() const { return buyHallObj_.lock(); }
  void setBuyHallObj(const std::shared_ptr<YRKLTInterface209SubType101>& reply);
  const std::shared_ptr<YRKLTBuyHallBasicItem>& model() const { return model_; }
  const std::optional<fnd::Date>& deadLine() const { return deadLine_; }
  bool isListening() const { return listening_; }

  // The tick: the third line again (on the main queue); `notification` null for a refresh now.
  void updateBuyHallCell(const fnd::Notification* notification);
  fnd::Date lotteryBeginTime() const;
  fnd::Date lotteryEndTime() const;

  const std::shared_ptr<ui::Label>& labelTitle() const { return labelTitle_; }
  const std::shared_ptr<ui::Label>& labelSubTitle() const { return labelSubTitle_; }
  const std::shared_ptr<ui::Label>& labelDetail() const { return labelDetail_; }
  const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }
  const std::shared_ptr<ui::ImageView>& plusAwardView() const { return plusAwardView_; }
  const std::shared_ptr<ui::ImageView>& tonightKJ() const { return tonightKJ_; }
  const std::shared_ptr<ui::ImageView>& dgIcon() const { return dgIcon_; }
  const std::shared_ptr<ui::View>& closeOverlay() const { return closeOverlay_; }

  void layoutSubviews() override;

 private:
  void setupCell();
  void layoutLines();
  void registCellUpdatingNotify();
  void unregistCellUpdatingNotify();
  void refreshDetail(const std::shared_ptr<fnd::Object>& tickSource);
  // Today's hh:mm on the server's clock, in device time.
  fnd::Date serverToday(int hour, int minute) const;
  // How far the server's clock is ahead of the device's (0 when the reply does not say).
  double serverClockOffset() const;
  // A time of the server's (a deadline) on the device's clock.
  fnd::Date onDeviceClock(fnd::Date serverTime) const;

  int64_t lotteryType_ = 0;
  std::weak_ptr<YRKLTInterface209SubType101> buyHallObj_;
  std::shared_ptr<YRKLTBuyHallBasicItem> model_;
  std::optional<fnd::Date> deadLine_;
  bool listening_ = false;
  std::string iconName_;

  std::shared_ptr<ui::View> card_, content_;
  std::shared_ptr<ui::Label> labelTitle_, labelSubTitle_, labelDetail_;
  std::shared_ptr<ui::ImageView> iconView_, plusAwardView_, aNewIcon_, tonightKJ_, dgIcon_;
  std::shared_ptr<ui::View> closeOverlay_;
};

}  // namespace yrk
