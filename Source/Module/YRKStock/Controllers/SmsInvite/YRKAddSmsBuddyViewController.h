#pragma once
// YRKAddSmsBuddyViewController: "添加通讯录好友", every contact of the address book with an add
// button that opens the message composer (UIViewController(SMSMessageFunc)) with the contact's
// number and the invitation "加我好友吧，看我股票池！下载地址：<link>【云澄】".
//
// The address book is read only after the person's consent: when the page is made, access that
// is not determined is asked for (the platform's prompt), and a grant reads the contacts; access
// granted earlier reads them at once; denied or restricted access reads nothing. Whether the list
// or the no-permission view shows is decided when the view is built, so access granted while the
// page is open shows from the next opening. A contact record: "name" (the composite name, else
// "first last", else the first name, else ""), "recordID", "tel" and "email" (the last of
// several; missing when there is none).
//
// Rows 60 high, one cell of its own each ("section-row"): the avatar, the name (tag 12345), and
// "添加" at x = 0.8 of the screen's width. The no-permission view explains where to allow access
// and its "去设置" button opens the application's own settings page of the system
// ("app-settings:"), when the system can open it.
//
// The download link is the setting "InviteDownloadUrl". Main thread.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKAddSmsBuddyViewController : public YRKStockBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(YRKAddSmsBuddyViewController)

 public:
  static constexpr double kRowHeight = 60;
  static constexpr int64_t kNameTag = 12345;

  YRKAddSmsBuddyViewController() = default;
  ~YRKAddSmsBuddyViewController() override;

  // "加我好友吧，看我股票池！下载地址：" + the link + "【云澄】".
  static std::string invitationText();
  // The contact records of the address book's people, in its order.
  static fnd::Value contactRecords();

  void initExtendedData() override;
  void loadUIData() override;
  void _fetchContactList();
  void handleGotoSetting();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(buddyList_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  bool bGranted() const { return bGranted_; }
  const fnd::Value& buddyList() const { return buddyList_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::View>& noPowerView() const { return noPowerView_; }
  const std::shared_ptr<ui::Button>& btn_setting() const { return btn_setting_; }

 private:
  bool bGranted_ = false;
  fnd::Value buddyList_ = fnd::Value::array();
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> noPowerView_;
  std::shared_ptr<ui::Button> btn_setting_;
};

}  // namespace yrk
