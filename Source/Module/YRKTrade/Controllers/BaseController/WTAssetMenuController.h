#pragma once
// WTAssetMenuController: the base of the trade home menus that show an account's assets (the
// margin menu and the affiliated broker's menu). It lays out, from top to bottom:
//   - the advert strip of slot 148 (width ÷ 480 × 70 high); the table starts under it while it
//     shows and moves to the top when it hides itself on the visible page;
//   - the table's header: the account strip (CurrentAccountView, 65 high) and the asset box (from
//     y 65, width ÷ 5 + 131 high, ground 238/239/239): a 130-high panel with "总资产", "证券市值",
//     "总盈亏" at y 10 over their values at y 35 and "可用资金", "可取资金" at y 70 over theirs at
//     y 95 (grey titles, black values shrinking to fit, "--" until the assets come), in columns
//     at x 10, (width − 20) ÷ 3 + 10 and 2 (width − 20) ÷ 3 + 20 on every kind of login, the
//     button "银证转账" (tag 4) in the third column at y 79, and a row of five square icons
//     (tags 1-5);
//   - the broker's functions in sections (15-point headers, ground 243/243/243 with a 1-point
//     line 229/229/229; white rows with a disclosure mark and no selection highlight), a red
//     point on the new-stock function while a new stock is out, and a last section with the
//     button "退出委托".
// The functions: the broker's entry of "independentAPPInfoList" ("info" → the entry whose "id"
// is the current account's broker id) → the menu's item list; group j (1 up to the number of
// items) is a section of the items whose "virudId" is j and whose "id" the menu knows, in list
// order; empty groups are left out. Not logged in, or without an entry: only "退出委托".
//
// Each appearance writes the menu's "LastLoginType", shows the progress display for at most
// 20 s while a login is under way and rebuilds the function list; after appearing the subclass
// carries out the jumps other pages asked for (quickJump, fastTradingjump). "退出委托" asks
// "您确定要退出委托吗？"; "确定" logs out and forgets the login, then afterLogOut. An account
// picked in the strip switches as the trade menus do; a new login replaces the menu by the menu
// of its kind. Identifiers of the views start with the subclass's prefix: <prefix>MenuTable,
// <prefix>TotalAssets, <prefix>MarketValue, <prefix>Profit, <prefix>AvailableFunds,
// <prefix>Withdrawable, <prefix>BankTransfer, <prefix>Icon<title>, <prefix>Menu<minName>,
// <prefix>MenuExit.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Customizer.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "WTMenuBases.h"

namespace yrk {

class AdvertisementView;
class AdvertisementViewDelegate;
class YRKHTTPDataRequest;

class WTAssetMenuController : public WTCustomMenuBaseController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ui::AlertViewDelegate,
                              public Refreshable {
  FND_CLASS(WTAssetMenuController)

 public:
  static constexpr double kLoginHudSeconds = 20;
  static constexpr uint64_t kAdvertSlot = 148;
  static constexpr char kExitTitle[] = "退出委托";

  // What tells one menu from the other.
  struct Style {
    const char* idPrefix;
    gfx::Color panel;             // the asset panel's ground
    double rowHeight, exitRowHeight, exitButtonTop;
    int64_t newStockFunction;     // the function that carries the red point
    const char* functionsKey;     // the item list of the broker's entry
    int64_t lastLoginType;        // written on each appearance
    // Sizes of the asset captions and figures (the profit figure apart); a zero width: the
    // column's width less 5, 20 high (figures 22).
    gfx::Size caption{}, figure{}, profitFigure{};
  };
  struct Icon {
    const char* title;
    const char* image;
  };

  // The sections of a broker's items (see above), without the exit section.
  static std::vector<std::vector<fnd::Value>> menuSections(const fnd::Value& items,
                                                           const std::function<bool(int64_t)>& known);

  ~WTAssetMenuController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // An automatic re-login while on screen asks for the assets and the new-stock list again.
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void RefreshAction() override { requestCapital(); }
  void refreshData(const fnd::Value& info) override;
  void receiveLowMemoryWarning() override;

  void loadmenuTableView();
  virtual void requestCapital() = 0;
  // The new-stock list, at most once a calendar day (jsonReqDate): an issue listed puts the red
  // point on the new-stock function.
  void requestNewsJsonData();
  const std::string& jsonReqDate() const { return jsonReqDate_; }
  // The figures of a capital record (1087, 1065, 1078, 1079, 1064); the profit in theme colour
  // 402 above 0, blue below, black at 0. Nothing before the panel exists or for a non-record.
  virtual void setCapitalInfo(const fnd::Value& record);
  virtual void quickJump() = 0;
  virtual void fastTradingjump() = 0;
  virtual void iconAction(const ui::Button& button) = 0;
  // A button of the asset panel, by its tag.
  virtual void buttonAction(int64_t tag) = 0;
  virtual void didSelectItem(const fnd::Value& item) = 0;
  void loginOutClick();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void AdvertisementViewWillHide();
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override;
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return static_cast<int64_t>(TradeMenuList_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 15; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  const std::vector<std::vector<fnd::Value>>& TradeMenuList() const { return TradeMenuList_; }
  const std::shared_ptr<ui::TableView>& menuTableView() const { return menuTableView_; }
  const std::shared_ptr<ui::View>& tableHeaderView() const { return tableHeaderView_; }
  const std::shared_ptr<AdvertisementView>& ad148view() const { return ad148view_; }
  const std::shared_ptr<ui::Label>& totalAssetsLab() const { return totalAssetsLab_; }
  const std::shared_ptr<ui::Label>& totalValuesLab() const { return totalValuesLab_; }
  const std::shared_ptr<ui::Label>& dayBreakevenLab() const { return dayBreakevenLab_; }
  const std::shared_ptr<ui::Label>& availableFundsLab() const { return availableFundsLab_; }
  const std::shared_ptr<ui::Label>& advisableLab() const { return advisableLab_; }
  const std::vector<std::shared_ptr<ui::Button>>& iconButtons() const { return iconButtons_; }
  bool hasNewStock() const { return hasNewStock_; }
  void setHasNewStock(bool on) { hasNewStock_ = on; }
  int32_t heightAd() const { return heightAd_; }

 protected:
  virtual const Style& style() const = 0;
  virtual const std::vector<Icon>& icons() const = 0;
  virtual bool knowsFunction(int64_t id) const = 0;
  // After "确定" on the exit's question, once logged out; `broker` is the broker of the login.
  virtual void afterLogOut(const std::string& broker) = 0;
  void push(const ui::ViewControllerPtr& page, bool animated);
  // On the application's current navigation stack (else this page's).
  void pushOnCurrent(const ui::ViewControllerPtr& page, bool animated);
  static std::string currentBroker();

 private:
  void UIConfigTableHeaderView();

  std::vector<std::vector<fnd::Value>> TradeMenuList_;
  std::shared_ptr<ui::TableView> menuTableView_;
  std::shared_ptr<ui::View> tableHeaderView_;
  std::shared_ptr<AdvertisementView> ad148view_;
  std::shared_ptr<AdvertisementViewDelegate> adDelegate_;
  std::shared_ptr<ui::Label> totalAssetsLab_, totalValuesLab_, dayBreakevenLab_, availableFundsLab_, advisableLab_;
  std::vector<std::shared_ptr<ui::Button>> iconButtons_;
  std::shared_ptr<ui::AlertView> loginOutAlert_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::string jsonReqDate_;
  bool hasNewStock_ = false;
  int32_t heightAd_ = 0;
  bool adShows_ = false;
};

}  // namespace yrk
