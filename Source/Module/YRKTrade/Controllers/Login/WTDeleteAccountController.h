#pragma once
// WTDeleteAccountController: the page "删除账号", on which saved trade accounts are removed one
// by one. The trade login page pushes it from its navigation bar.
//
// Shows: one section per broker of the saved accounts (the order the store keeps), titled with
// the broker name; one row per account, most recent first, its number as the text and the name
// of its account type ("资金账户" ...) as the detail. The table is in editing mode: a row's
// delete asks "确定要删除账号吗？" ("取消" / "确定"); only "确定" deletes.
//
// Deleting an account: it leaves the store and the offline position book, and the page's copy;
// the last account of a broker takes the broker's phone registration, login types and trade
// servers with it and empties "CurrentSecurityName". Every deletion posts
// "DeleteAccountNotification" (the login and root pages reload on it). Stores that are already
// missing are no error. The page reads the store once, when it loads.
//
// The back item pops to the root of the navigation stack without animation.
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "WTViewBaseController.h"

namespace yrk {

inline constexpr char kDeleteAccountNotification[] = "DeleteAccountNotification";

class WTDeleteAccountController : public WTViewBaseController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public ui::AlertViewDelegate {
  FND_CLASS(WTDeleteAccountController)

 public:
  static constexpr char kTitle[] = "删除账号";
  static constexpr char kConfirmText[] = "确定要删除账号吗？";

  void loadUIData() override;
  void backAction() override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  std::optional<std::string> titleForHeaderInSection(ui::TableView&, int64_t section) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath&) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void deleteAccount();
  // The bar item of `page` (on its right) that opens this page.
  static void setDeleteAccountItem(WTViewBaseController& page);

  // Broker name -> accounts, as the page shows them.
  struct Broker {
    std::string name;
    std::vector<std::shared_ptr<TradeAccountInfo>> accounts;
  };
  const std::vector<Broker>& allTradeAccount() const { return allTradeAccount_; }
  const std::optional<ui::IndexPath>& deleteIndexPath() const { return deleteIndexPath_; }
  const std::shared_ptr<ui::TableView>& accountTableView() const { return accountTableView_; }

 private:
  std::vector<Broker> allTradeAccount_;
  std::optional<ui::IndexPath> deleteIndexPath_;
  std::shared_ptr<ui::TableView> accountTableView_;
  std::shared_ptr<ui::AlertView> alert_;
};

// The saved accounts of the store, broker by broker in the store's order.
std::vector<WTDeleteAccountController::Broker> savedTradeAccountsByBroker();
// Removes everything saved for a broker that has no account left: its phone registration, login
// types and trade servers.
void removeBrokerRecords(const std::string& brokerName);

}  // namespace yrk
