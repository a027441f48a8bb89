#pragma once
// MessageCenterViewController: "消息中心", one row per message type (股价预警 0, 自选股消息 1,
// 公共消息 2) with the newest message of that type, its time and a red point while it is new.
// A row opens the message list page of its type; the gear on the right of the navigation bar
// opens the push settings page (operation 1343).
//
// When the view is loaded the page reads "messageCenter.json" (MessageFiles.h: rows by type;
// titles and icons never come from the file; a missing, damaged or empty file leaves the rows
// empty), then asks once for the newest message of every type (519). A 519 reply updates, record
// by record in reply order, the first row of the record's type whose id differs: text, id, time
// ("MM月dd日hh:mm" in the device's time zone, the 12-hour hour without a mark), new and unread;
// records of types without a row are skipped. The file is then written and the table reloaded
// (also when no row changed). A failed request or a reply of another class changes nothing.
//
// The red point after the title shows while a row is new and unread (the list page clears the
// flags when it loaded that type).
//
// Rows 65 high; icon (15, 15, 35, 35); separator (65, 64, W, 1) on all but the last row; title
// (65, 0, 3W/4, 44) system 16; time (W/2 - 15, 0, W/2, 44) system 12 grey, right aligned;
// content (65, 40, 3W/4, 20) system 14 grey, one line; red point (65 + t + 5, 15, 8, 8) with t
// the title's width. Ready for tests: dataArray(), messagetable(), rowCell(). Main thread.

#include <memory>
#include <string>
#include <vector>

#include "MessageRecords.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKSocketDataRequest;

class MessageCenterViewController : public YRKStockBaseViewController,
                                    public CustomNavigationItemHandlers,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
  FND_CLASS(MessageCenterViewController)

 public:
  static constexpr double kRowHeight = 65;
  static constexpr int64_t kSettingOperation = 1343;

  MessageCenterViewController() = default;
  ~MessageCenterViewController() override;

  void initExtendedData() override;
  void loadUIData() override;

  void loadJsonData();
  void saveJsonData();
  void requestAllTypeTop1Message();
  void SettingNavigationView();
  // Takes a 519 reply (or any other object, which changes nothing).
  void takeTop1Reply(const fnd::Value& reply);
  // "MM月dd日hh:mm" of a push time in the device's time zone.
  static std::string rowTime(int64_t pushTime);

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataArray_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  const std::vector<MessageItemPtr>& dataArray() const { return dataArray_; }
  const std::shared_ptr<ui::TableView>& messagetable() const { return messagetable_; }
  void setMessagetable(std::shared_ptr<ui::TableView> table) { messagetable_ = std::move(table); }
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }
  const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
  size_t answersTaken() const { return answersTaken_; }

 private:
  std::vector<MessageItemPtr> dataArray_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<ui::TableView> messagetable_;
  std::shared_ptr<ui::Button> settingButton_;
  size_t answersTaken_ = 0;
};

}  // namespace yrk
