/*
 * Lists the saved trade accounts in a table and removes them one at a time. Loading copies the
 * store into allTradeAccount_, and the table methods answer from that copy, so a section or row
 * number is a position in it. A row's delete control reaches commitEditingStyle, which notes the
 * row and raises an alert; clickedButtonAtIndex passes a confirmed answer to deleteAccount. That
 * changes the store and the copy together, then reloads the table and tells observers.
 */
#include "WTDeleteAccountController.h"
#include "OfflineDataUtil.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradePages.h"
#include "WTDataHelper.h"
#include "WTUserManagement.h"

namespace yrk {

namespace wt_delete_account_detail {
// Registration, cell creation and dequeueing must all use this same identifier.
constexpr char kCellId[] = "DeleteAccountCell";
constexpr int64_t kConfirmTag = 100;
}  // namespace wt_delete_account_detail

namespace da = wt_delete_account_detail;

// Flattens the store's dictionary of broker name to account list. Entries that do not hold a
// TradeAccountInfo are skipped, while a broker with an empty list is still kept: lists of 2 and 0
// accounts give two sections with 2 and 0 rows.
std::vector<WTDeleteAccountController::Broker> savedTradeAccountsByBroker() {
  std::vector<WTDeleteAccountController::Broker> out;
  const fnd::Value all = WTUserManagement::getTradeLoginAccount();
  for (const auto& [key, list] : all.entries()) {
    WTDeleteAccountController::Broker broker;
    broker.name = key.stringValue();
    for (const auto& item : list.items())
      if (auto account = item.objectAs<TradeAccountInfo>()) broker.accounts.push_back(account);
    out.push_back(std::move(broker));
  }
  return out;
}

// The trailing 1 selects removal in both save calls, so the value passed with it is left empty.
void removeBrokerRecords(const std::string& brokerName) {
  WTUserManagement::deleteMobileAccountInfo(brokerName);
  WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(std::nullopt, brokerName, 1);
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, brokerName, 1);
}

void WTDeleteAccountController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  allTradeAccount_ = savedTradeAccountsByBroker();
  auto self = sharedAs<WTDeleteAccountController>();
  // The whole page under the status and navigation bars: the view is still screen-sized here and
  // takes its place under the bars later, so the table follows its size.
  accountTableView_ = std::make_shared<ui::TableView>(view()->bounds());
  accountTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  accountTableView_->setRowHeight(44);
  // The Value1 style supplies the detail label that cellForRowAtIndexPath fills with the account
  // type.
  accountTableView_->registerCellClass(da::kCellId, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Value1, da::kCellId);
  });
  accountTableView_->setDataSource(self);
  accountTableView_->setTableDelegate(self);
  accountTableView_->setIdentifier("DeleteAccountTable");
  accountTableView_->setEditing(true);
  view()->addSubview(accountTableView_);
}

void WTDeleteAccountController::setDeleteAccountItem(WTViewBaseController& page) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, 0, 60, 30});
  button->setTitle(kTitle);
  button->titleLabel()->setFont(gfx::Font::systemFont(14));
  button->setIdentifier("DeleteAccountItem");
  // The page keeps the callback, so it holds the button weakly and does nothing once the button is
  // gone.
  std::weak_ptr<ui::Button> weakButton = button;
  page.attachThemeChangeCallback(
      [weakButton](const fnd::Value&) {
        auto b = weakButton.lock();
        if (!b) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        // White is used both when there is no theme and when the theme lacks this colour.
        b->setTitleColor(theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white());
      },
      "setDeleteAccountItem");
  // The page owns the button through its bar item, so a strong capture here would form a cycle and
  // keep the page alive. The navigation controller is looked up at the tap, so the page need not
  // be on a stack yet when the item is installed.
  std::weak_ptr<ui::ViewController> weak = std::static_pointer_cast<ui::ViewController>(page.shared_from_this());
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    auto owner = weak.lock();
    if (auto nav = owner ? owner->navigationController() : nullptr)
      nav->pushViewController(YRKTradePages::make(YRKTradePages::kDeleteAccount), true);
  }, ui::ControlEvents::TouchUpInside);
  page.navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void WTDeleteAccountController::backAction() {
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

int64_t WTDeleteAccountController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(allTradeAccount_.size());
}

std::optional<std::string> WTDeleteAccountController::titleForHeaderInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(allTradeAccount_.size())) return std::nullopt;
  return allTradeAccount_[static_cast<size_t>(section)].name;
}

int64_t WTDeleteAccountController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(allTradeAccount_.size())) return 0;
  return static_cast<int64_t>(allTradeAccount_[static_cast<size_t>(section)].accounts.size());
}

// Indexes without range checks, relying on the counts reported above; any change to
// allTradeAccount_ must therefore be followed by reloadData.
ui::TableViewCellPtr WTDeleteAccountController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(da::kCellId, ip);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto& accounts = allTradeAccount_[static_cast<size_t>(ip.section)].accounts;
  const auto& account = accounts[static_cast<size_t>(ip.row)];
  cell->textLabel()->setText(account->tradeAccount());
  cell->detailTextLabel()->setText(WTDataHelper::getAccountName(account->accountType()).value_or(""));
  return cell;
}

void WTDeleteAccountController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                   const ui::IndexPath& ip) {
  if (style != ui::TableViewCellEditingStyle::Delete) return;
  // The answer arrives later through the alert delegate, so the row is remembered until then and
  // nothing is deleted yet.
  deleteIndexPath_ = ip;
  alert_ = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, kConfirmText, this, "取消",
                                           std::vector<std::string>{"确定"});
  alert_->setTag(da::kConfirmTag);
  alert_->show();
}

void WTDeleteAccountController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 0 is the cancel button, so 1 is "确定".
  if (alert.tag() == da::kConfirmTag && index == 1) deleteAccount();
}

void WTDeleteAccountController::deleteAccount() {
  if (!deleteIndexPath_) return;
  const auto ip = *deleteIndexPath_;
  // Cleared before the work starts, so a second call without a new row does nothing.
  deleteIndexPath_.reset();
  if (ip.section < 0 || ip.section >= static_cast<int64_t>(allTradeAccount_.size())) return;
  Broker& broker = allTradeAccount_[static_cast<size_t>(ip.section)];
  if (ip.row < 0 || ip.row >= static_cast<int64_t>(broker.accounts.size())) return;
  const auto account = broker.accounts[static_cast<size_t>(ip.row)];
  WTUserManagement::saveTradeLoginAccountOperationType(account, 1);
  OfflineDataUtil::sharedOfflineDataUtil().deleteSynchronousWithAccountName(account->tradeAccount(), broker.name);
  broker.accounts.erase(broker.accounts.begin() + ip.row);
  // With two accounts, the first deletion leaves the section in place with one row; the second
  // empties it and takes this branch.
  if (broker.accounts.empty()) {
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString("", "CurrentSecurityName");
    defaults.synchronize();
    // `broker` refers to the element erased next. Reading its name afterwards could give the
    // following broker's name and remove that broker's records, hence the copy.
    const std::string name = broker.name;
    allTradeAccount_.erase(allTradeAccount_.begin() + ip.section);
    removeBrokerRecords(name);
  }
  if (accountTableView_) accountTableView_->reloadData();
  // Posted last, so observers that read the store again find the account already removed.
  fnd::NotificationCenter::defaultCenter().post(kDeleteAccountNotification);
}

}  // namespace yrk
