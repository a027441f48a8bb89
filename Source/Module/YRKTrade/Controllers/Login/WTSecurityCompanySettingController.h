#pragma once
// WTSecurityCompanySettingController: the page "券商设置": the brokers that have saved trade
// accounts, with entries to add a broker ("添加券商": the broker list page) and to open an account
// ("开户转户": the account-opening page of the trade root page), and the deletion of a broker
// with everything saved for it. The login views' broker-settings entry and the account lists'
// tag 1001 open it.
//
// Shows: a white panel of the two entries under the bar ("完成" on its left pops the page
// without animation), then the table "我的券商" in editing mode, one row per broker (the order
// the store keeps). A row's delete asks "确定要删除账号吗？" ("取消" / "确定").
//
// Deleting a broker ("确定"): for each of its accounts the phone keys "<broker>HSYPhoneNO" and
// "<broker>JZYPhoneNO" go, "CurrentSecurityName" and "LastLoginSecurityName" become empty, the
// account, the broker's login types and trade servers leave the store, the offline position
// book forgets the account, and a temporary account of the data manager with that number is
// dropped; then the broker's phone registration goes, the table reloads and
// "DeleteAccountNotification" is posted.
//
// Advertisements 144 (beside the add entry's icon) and 145 (in place of the account-opening
// entry) take their entry's place while they show; a tap on 144 adds a broker. A memory warning
// drops both advertisement views.
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "WTDeleteAccountController.h"
#include "WTViewBaseController.h"

namespace yrk {

class AdvertisementView;
class AdvertisementViewDelegate;

class WTSecurityCompanySettingController : public WTViewBaseController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ui::AlertViewDelegate {
  FND_CLASS(WTSecurityCompanySettingController)

 public:
  static constexpr char kTitle[] = "券商设置";

  ~WTSecurityCompanySettingController() override;

  void loadUIData() override;
  void reloadData();
  void releaseAdView();
  void receiveLowMemoryWarning() override;
  void loadNavigationLeftItem();
  void finishedAction();
  void addSecurityCompany();
  void OpenAccount();
  void deleteSecurityCompany();
  static void removePhoneNoDefaults(const std::string& brokerName);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  std::optional<std::string> titleForHeaderInSection(ui::TableView&, int64_t) override { return "我的券商"; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath&) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // Advertisement hooks (the page's advertisement delegate calls them).
  void advertisementWillShow(AdvertisementView& view);
  void advertisementWillHide(AdvertisementView& view);
  void advertisementDidClick(AdvertisementView& view);

  const std::vector<WTDeleteAccountController::Broker>& allTradeAccount() const { return allTradeAccount_; }
  const std::vector<std::string>& allSecurityCompany() const { return allSecurityCompany_; }
  const std::optional<ui::IndexPath>& deleteIndexPath() const { return deleteIndexPath_; }
  void setDeleteIndexPath(std::optional<ui::IndexPath> ip) { deleteIndexPath_ = ip; }
  const std::shared_ptr<ui::TableView>& securityCompanyTableView() const { return securityCompanyTableView_; }
  const std::shared_ptr<ui::Button>& addTradeButton() const { return addTradeButton_; }
  const std::shared_ptr<ui::Button>& openAccountButton() const { return openAccountButton_; }
  const std::shared_ptr<AdvertisementView>& ad144view() const { return ad144view_; }
  const std::shared_ptr<AdvertisementView>& ad145view() const { return ad145view_; }

 private:
  std::vector<WTDeleteAccountController::Broker> allTradeAccount_;
  std::vector<std::string> allSecurityCompany_;
  std::optional<ui::IndexPath> deleteIndexPath_;
  std::shared_ptr<ui::TableView> securityCompanyTableView_;
  std::shared_ptr<ui::Button> addTradeButton_, openAccountButton_, buttonImageAd144_;
  std::shared_ptr<AdvertisementView> ad144view_, ad145view_;
  std::shared_ptr<AdvertisementViewDelegate> adDelegate_;
  std::shared_ptr<ui::AlertView> alert_;
};

}  // namespace yrk
