#pragma once
// The root page of the trade tab (tab 3 of the root tab bar, made by the class name
// "YRKTradeRootViewController") and its small base YRKTradeMainViewController.
//
// On every appearance the page decides what the user sees (loadTradeLoginView): while no trade
// account is saved (and "isAddNewSecurityCompany" is unset) the add-broker entry ("添加开户券商"
// under "已开通证券账户，请添加券商进入交易", which opens the broker list) with the advertisement
// slots 111, 112 (placed from the bottom of the application frame, the screen less the status
// bar; slot 112 going away moves 111 into its place) and 141; otherwise it pushes, without animation, the trade login page or, for
// a logged-in account, the menu of its login type (margin, Hong Kong, the affiliated broker's for
// its own, HT, open-platform, gateway and top-brokerage accounts, else the common menu).
//
// The navigation bar holds the segment bar of the trade menu ("transIndex" of the global menu
// configuration): entries of navigation type 22 show the A-share page above, 23 the Hong Kong
// page (YRKTradeRootHongKongLogin), any other a web page (its linkurl
// in a WTFinaceView); leaving the Hong Kong page ends its editing. The last segment chosen is
// "YRKTradeLastSegmentIndex"; an appearance chooses it again when its entry's navigation type is
// 22 or 23. A verification that succeeded ("DProtocolSuccessNotification") fills the Hong Kong
// page's saved accounts.
//
// Beside the add-broker entry, the compact account list (WTAccountListView, 115 wide, at the right
// under the entry) of the page's delegate: logged in, the saved accounts (a choice switches to it
// as the trade menus do, "添加账户" adds a broker); logged out, the saved brokers or, while none is
// saved, the brokers of the broker list (a choice opens the broker's login page or, for a broker
// without saved accounts, its registration as the broker list does; "券商设置" the broker
// settings). Hidden while it has nothing to list; filled again at every routing.
//
// On load the broker list is refreshed (1003, kind 25); when it arrives the list and the broker
// ids are saved, the older account store ("yrkAccountGroups") is migrated, accounts and phone
// registrations of brokers renamed on the server move to the new names (found by broker id), the
// Hong Kong brokers are handed to the trade connection, and the routing runs again.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Customizer.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "WTViewBaseController.h"

namespace yrk {

class AdvertisementView;
class AdvertisementViewDelegate;
class NewsMenuEntity;
class WTFinaceView;
class YRKSegmentControl;
class YRKSocketDataRequest;
class YRKTradeRootHongKongLogin;
class WTAccountListView;

class YRKTradeMainViewController : public WTViewBaseController {
  FND_CLASS(YRKTradeMainViewController)

 public:
  void loadUIData() override;
  // Opens the broker list (with automatic registration when the affiliated broker's entry
  // found no saved account).
  void addSecurityCompany();
  const std::shared_ptr<ui::Button>& addTradeButton() const { return addTradeButton_; }
  const std::shared_ptr<ui::Label>& addTradeLable() const { return addTradeLable_; }

 protected:
  std::shared_ptr<ui::Button> addTradeButton_;
  std::shared_ptr<ui::Label> addTradeLable_;
};

class YRKTradeRootViewController : public YRKTradeMainViewController, public Refreshable {
  FND_CLASS(YRKTradeRootViewController)

 public:
  static constexpr int64_t kATypeNavigation = 22;
  static constexpr int64_t kHKTypeNavigation = 23;
  static constexpr char kSegmentIndexKey[] = "YRKTradeLastSegmentIndex";
  static constexpr char kLegacyGroupsKey[] = "yrkAccountGroups";

  YRKTradeRootViewController();
  ~YRKTradeRootViewController() override;

  void init() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshData(const fnd::Value& data) override;
  // Off screen on a memory warning: the advertisements and the Hong Kong segment's login view go
  // with the view, and the rebuilt view makes its own.
  void receiveLowMemoryWarning() override;
  void releaseAdView();

  // ---- the segment bar ----
  // The trade menu of the global menu configuration (entries of "transIndex").
  static std::vector<std::shared_ptr<NewsMenuEntity>> tradeNewsMenu();
  static gfx::Rect getSegmentFrame(int32_t count);
  void setSegmentViewBar();
  void segmentAction(int64_t index);
  void showCommonRedPoints();

  // ---- routing and the broker list ----
  void loadTradeLoginView();
  void requestSecrityComanyList();
  // Migration of the older store, the renames, "CurrentSecurityName" cleared, the routing.
  void getOldAccountDict();
  static void migrateLegacyAccountGroups();
  static void saveTradeAccountCompanyName();
  static void saveMobilePhoneCompanyName();
  static std::string getNewSecurityCompanyNameSecurityCompanyIdDic(const std::string& id, const fnd::Value& ids);
  static std::vector<std::shared_ptr<YRKSecurityListItem>> getHKSecurityCompanyList();
  // Opens the account-opening web page (setting "TradeOpenAccountUrl") in the in-app browser.
  static void OpenAccount();
  static bool isHKSecurityCompanyArray(const std::string& name,
                                       const std::vector<std::shared_ptr<YRKSecurityListItem>>& list);
  void initTradeAccount();
  void processDprotocalErrorMessage();
  void processTradeNoServerToConnect(const fnd::Notification& notification);
  void changeAccountWithoutPassword(const fnd::Value& userInfo);

  // ---- the account list ----
  void reloadAccountList();
  void accountListViewButtonAction(int64_t buttonTag) override;
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override;
  void accountListViewSecurityCompanyName(const std::string& brokerName) override;
  const std::shared_ptr<WTAccountListView>& accountListView() const { return accountListView_; }

  const fnd::Value& allTradeAccount() const { return allTradeAccount_; }
  int64_t navigationtype() const { return navigationtype_; }
  const std::shared_ptr<YRKSegmentControl>& yrkSegmentView() const { return yrkSegmentView_; }
  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::View>& bgView2() const { return bgView2_; }
  const std::shared_ptr<ui::View>& bgView3() const { return bgView3_; }
  const std::shared_ptr<WTFinaceView>& finaceView() const { return finaceView_; }
  const std::shared_ptr<AdvertisementView>& ad111view() const { return ad111view_; }
  const std::shared_ptr<AdvertisementView>& ad112view() const { return ad112view_; }
  const std::shared_ptr<AdvertisementView>& ad140view() const { return ad140view_; }
  const std::shared_ptr<AdvertisementView>& ad141view() const { return ad141view_; }
  // The container in front (bgView, bgView2 or bgView3).
  std::shared_ptr<ui::View> frontContainer() const;
  // The Hong Kong segment's login (made when the segment is first chosen).
  const std::shared_ptr<YRKTradeRootHongKongLogin>& hongKongLogin() const { return hongKongLogin_; }
  bool isProcessDProtocolErrorMessage() const { return isProcessDProtocolErrorMessage_; }
  void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) override;
  const std::vector<std::shared_ptr<NewsMenuEntity>>& menuEntries() const { return menu_; }

 private:
  void placeAdvertisements();

  std::shared_ptr<YRKSocketDataRequest> marketDataRequest_;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<ui::View> bgView_, bgView2_, bgView3_;
  std::shared_ptr<WTFinaceView> finaceView_;
  std::shared_ptr<AdvertisementView> ad111view_, ad112view_, ad140view_, ad141view_;
  std::shared_ptr<AdvertisementViewDelegate> adLayout_;
  fnd::Value allTradeAccount_;
  int64_t navigationtype_ = 0;
  std::shared_ptr<YRKSegmentControl> yrkSegmentView_;
  std::vector<std::shared_ptr<NewsMenuEntity>> menu_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
  std::shared_ptr<YRKTradeRootHongKongLogin> hongKongLogin_;
  std::shared_ptr<WTAccountListView> accountListView_;
  // A session error was reported: the next server list marks the login to be repeated.
  bool isProcessDProtocolErrorMessage_ = false;
};

}  // namespace yrk
