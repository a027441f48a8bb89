#pragma once
// OfflineAccountListViewController ("我的资产"): one card per account of the offline book.
//
// - A synchronised card (OfflineAccountCell, 140 high): the broker and the masked account
//   ("江岳证券  ****0001"), "当日盈亏" with today's profit and rate, "总资产" and "仓位" (the
//   share of the assets in stock: "%.2f%%", "100%" when equal, "空仓" without stock or assets).
//   A tap opens its overview page (OfflinePositionOverViewController); a swipe cancels its
//   synchronisation ("取消同步"), leading to the entrance page when none is left.
// - An unsynchronised card (OfflineAccountCellNotSync, 55 high): broker, account and "同步", which
//   synchronises when the trade login is that account's (11104, then 11146, then today's deals),
//   otherwise opens the trade login preset with it.
// Order: synchronised cards first in book order; while none is synchronised the logged-in account
// comes first; the others follow in reverse book order.
// While visible, every synchronised account's prices are refreshed every 5 s (2955, list 107)
// and the book recomputes its figures. Jump arguments "accountName" and "security" name the
// account to synchronise on the first appearance (the login made for the book).
//
// The swipe's button reads "取消\n同步" on two lines.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Timer.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKSocketDataRequest;
class YRKTradeDataRequest;

// A card: built from the book's account record at each load of the list. Archived under its
// property names ("securityCompanyName" ... "offlineType", and the flag "isSync").
class OfflineAccountInfo : public fnd::Object, public fnd::Coding {
  FND_CLASS(OfflineAccountInfo)
 public:
  std::string securityCompanyName, tradeAccount, dayEarnings, dayEarningsRate, totalAsset, position, offlineType;
  bool isSync = false;

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

using OfflineAccountInfoPtr = std::shared_ptr<OfflineAccountInfo>;

class OfflineAccountCell : public ui::TableViewCell {
  FND_CLASS(OfflineAccountCell)
 public:
  explicit OfflineAccountCell(const std::string& reuseIdentifier);
  void setSecurityInfo(const OfflineAccountInfo& info);
  std::shared_ptr<ui::Label> mSecurityName, mDayEarnings, mDayEarningsRate, mTotalAsset, mPosition;
};

class OfflineAccountCellNotSync : public ui::TableViewCell {
  FND_CLASS(OfflineAccountCellNotSync)
 public:
  explicit OfflineAccountCellNotSync(const std::string& reuseIdentifier);
  std::shared_ptr<ui::Label> mSecurityName, mAccount;
  std::shared_ptr<ui::Button> mSyncAccount;
};

class OfflineAccountListViewController : public WTViewBaseController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public YRKJumpArgumentsReceiver {
  FND_CLASS(OfflineAccountListViewController)

 public:
  static constexpr double kRefreshSeconds = 5.0;

  // The card's "仓位".
  static std::string positionText(const std::string& totalMarketPrice, const std::string& totalAssert);

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  void loadOfflineAccountList();
  void synchronousPosition();
  void requestPageData();
  void refreshGridViewData();
  void refreshGridViewDataWithAcountName(const std::string& accountName, const std::string& securityName);
  void syncButtonAction(int64_t index);
  void backBtnClick();
  // The back item: backBtnClick.
  void backAction() override { backBtnClick(); }

  // ui::TableViewDataSource / TableViewDelegate
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return static_cast<int64_t>(accountList_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 10; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath& ip) override;
  std::string titleForDeleteConfirmationButtonForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return "取消\n同步";
  }

  const std::vector<OfflineAccountInfoPtr>& accountList() const { return accountList_; }
  const std::shared_ptr<ui::TableView>& mTableView() const { return mTableView_; }
  const std::string& accountName() const { return accountName_; }
  const std::string& security() const { return security_; }

 private:
  std::vector<OfflineAccountInfoPtr> accountList_;
  std::string security_, accountName_;
  int64_t selectedIndex_ = -1;
  std::shared_ptr<ui::TableView> mTableView_;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<YRKSocketDataRequest> dataRequest_;
  std::shared_ptr<fnd::Timer> timer_;
};

}  // namespace yrk
