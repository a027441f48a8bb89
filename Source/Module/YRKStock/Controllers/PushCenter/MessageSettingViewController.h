#pragma once
// MessageSettingViewController: "推送设置", which message types are pushed to the device: a switch
// each for 股价预警推送 (0), 自选股消息推送 (1) and 公共消息推送 (2), and a row 彩票消息推送 (3) that
// leads to the lottery push settings (YRKLTPushViewController), after a login and the lottery
// account's binding when needed.
//
// The switches show the push settings of the application context ("kPushSetting"; 0, 1, 2, 3, 5
// when nothing valid is stored). A switch change stores at once the types 0 to 3 that are on (the
// 5 of the default list goes with the first change) and registers or unregisters that one type
// with the push service (500, register flag 1 or 0, with the session token).
//
// Mended: a registration the service refuses (or that fails, or answers with something else)
// turns the switch and the stored setting back and says so with the toast "推送设置失败，请稍后再试"
// (the server's message when it gave one); it no longer leaves the device's setting differing
// from the server's without a word.
//
// Rows 45 high on the table at (0, 20, W, H); icon, a 1-point line at (72, 44) on rows 0 to 2,
// the switch at (W - 65, 7) tagged with its type; row 3 a disclosure indicator. Ready for tests:
// switchAt(), swithStatusArray(), settingtable(). Main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Switch.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKSocketDataRequest;

class MessageSettingViewController : public YRKStockBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(MessageSettingViewController)

 public:
  static constexpr double kRowHeight = 45;
  static constexpr const char* kRefusedText = "推送设置失败，请稍后再试";

  MessageSettingViewController() = default;
  ~MessageSettingViewController() override;

  // "%@推送".
  static std::string composePushSettingName(const std::string& name);

  void initExtendedData() override;
  void loadUIData() override;
  void loadJsonData();
  void saveJsonData();
  void switchAction(ui::Switch& sender);
  void requestRegistPushMessage(int64_t type, bool on);

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(titleArray_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  std::optional<std::string> titleForHeaderInSection(ui::TableView&, int64_t) override { return std::nullopt; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  const std::map<int64_t, bool>& swithStatusArray() const { return swithStatusArray_; }
  const std::shared_ptr<ui::TableView>& settingtable() const { return settingtable_; }
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }
  size_t answersTaken() const { return answersTaken_; }
  // The switch of a type (0 to 2) as shown, or null.
  std::shared_ptr<ui::Switch> switchAt(int64_t type) const;

 private:
  void takeRegistrationAnswer(int64_t type, bool on, const fnd::Value& reply, bool failed);
  void openLotteryPush();

  std::vector<std::string> titleArray_;
  std::map<std::string, std::vector<std::string>> dataArray_;
  std::map<int64_t, bool> swithStatusArray_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<ui::TableView> settingtable_;
  std::map<int64_t, std::weak_ptr<ui::Switch>> switches_;
  size_t answersTaken_ = 0;
};

}  // namespace yrk
