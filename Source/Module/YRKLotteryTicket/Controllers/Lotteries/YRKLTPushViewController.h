#pragma once
// The lottery notice settings, kept on the lottery server (207/139 reads them at every
// appearance, 207/111 saves one switch at a time; 0.2 seconds after a save the settings are read
// again, so the switches follow the server). A save keeps the loading indicator up (not dimmed)
// until the page's next reply message, whatever it says; a refused save leaves the switch where
// the user put it until the next read.
//
// YRKLTPushViewController ("推送"): "中奖信息" with a switch (remind_win), "开奖信息" (opens
// YRKLTLotteryInfomationSettingViewController) and "比分直播设置" (opens the live-score reminders).
// The message settings page opens it for a logged-in, bound user; an account result 0 or 3 reads
// the settings, 4 shows "获取权限失败，请重试" and closes the page, any other closes it.
// YRKLTLotteryInfomationSettingViewController ("开奖信息设置"): one switch per digital game
// ("remind_lottery_result_<game>"; off when the server lists nothing for the game).
// YRKLTPushCell: a row's title with a switch, or an arrow when it opens a page.
// YRKLTSwitchRowsViewController: the base of these pages: its rows on one card under the
// navigation bar, the back button and the page's ground; a page names its rows, what an arrow
// row opens and how the switches show its settings.
//
// YRKLTLiveScoreSettingViewController ("比分直播设置"): the start, event and end reminders of the
// user's matches ("remind_game_start", "remind_game_event", "remind_game_over"). The choices are
// kept in the user defaults under "remindDic" (with "isSynchro" NO until the server has taken
// them) and read back when the page opens; each change is also sent with 207/111, and
// "isSynchro" is set once every change sent has been saved.
// Main thread; replies are handled on the main queue.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/Switch.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

struct YRKLTPushSettingsInfo;

class YRKLTPushCellDelegate {
 public:
  virtual ~YRKLTPushCellDelegate() = default;
  virtual void switchButtonAction(ui::Switch& sender) = 0;
};

class YRKLTPushCell : public ui::View {
  FND_CLASS(YRKLTPushCell)

 public:
  static constexpr double kRowHeight = 48;
  // A row with a switch tells `delegate`; a row without one runs `open` when tapped.
  YRKLTPushCell(const gfx::Rect& frame, const std::string& title, bool withSwitch,
                std::weak_ptr<YRKLTPushCellDelegate> delegate, std::function<void()> open = nullptr);
  std::shared_ptr<ui::Label> lotteryNameLabel() const { return name_; }
  std::shared_ptr<ui::Switch> mySwitch() const { return switch_; }
  void tap();

 private:
  std::shared_ptr<ui::Label> name_;
  std::shared_ptr<ui::Switch> switch_;
  std::function<void()> open_;
};

class YRKLTSwitchRowsViewController : public YRKLotteryBaseViewController, public YRKLTPushCellDelegate {
  FND_CLASS(YRKLTSwitchRowsViewController)

 public:
  void loadUIData() override;
  void switchButtonAction(ui::Switch&) override {}
  const std::vector<std::shared_ptr<YRKLTPushCell>>& cells() const { return cells_; }

 protected:
  struct Row {
    std::string title;
    int64_t tag = 0;  // the switch's tag
    bool withSwitch = false;
  };
  virtual std::vector<Row> rows() const { return {}; }
  virtual void openRow(size_t) {}
  // The switches as the page's settings say.
  virtual void showSettings() {}
  // The card holding the rows.
  const std::shared_ptr<ui::View>& rowsCard() const { return card_; }

 private:
  std::shared_ptr<ui::View> card_;
  std::vector<std::shared_ptr<YRKLTPushCell>> cells_;
};

class YRKLTPushViewController : public YRKLTSwitchRowsViewController {
  FND_CLASS(YRKLTPushViewController)

 public:
  static constexpr double kRereadDelay = 0.2;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void doRequest207SubType139();
  // Sends the changes with the loading indicator up until the page's next reply message.
  void doReq207111(const fnd::Value& changes);
  // Saves the notification's user information as one change.
  void observeRemindSetting(const fnd::Notification& notification);
  void handAccountResultDelegate(int code) override;
  void switchButtonAction(ui::Switch& sender) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void handleAccountNotify(const fnd::Notification& notification) override;
  std::shared_ptr<YRKLTPushSettingsInfo> pushInfo() const { return pushInfo_; }
  // Saves the server has taken (each starts the delayed read).
  int64_t savesTaken() const { return savesTaken_; }

 protected:
  std::vector<Row> rows() const override;  // the draw page's tags are its games
  void openRow(size_t row) override;
  void showSettings() override;

 private:
  std::shared_ptr<YRKLTPushSettingsInfo> pushInfo_;
  int64_t savesTaken_ = 0;
};

class YRKLTLotteryInfomationSettingViewController : public YRKLTPushViewController {
  FND_CLASS(YRKLTLotteryInfomationSettingViewController)

 public:
  void initExtendedData() override;
  void switchButtonAction(ui::Switch& sender) override;

 protected:
  std::vector<Row> rows() const override;
  void openRow(size_t) override {}
  void showSettings() override;
};

class YRKLTLiveScoreSettingViewController : public YRKLTSwitchRowsViewController {
  FND_CLASS(YRKLTLiveScoreSettingViewController)

 public:
  static constexpr char kRemindDicKey[] = "remindDic";
  static const std::vector<std::string>& remindKeys();
  void initExtendedData() override;
  void loadUIData() override;
  void switchButtonAction(ui::Switch& sender) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  const fnd::Value& remindDic() const { return remindDic_; }

 protected:
  std::vector<Row> rows() const override;
  void showSettings() override;

 private:
  void save();
  fnd::Value remindDic_;
  int pendingSaves_ = 0;  // changes sent and not yet answered
};

}  // namespace yrk
