#pragma once
// MarginTradeMenu: the trade home of a credit (margin) account, opened by the trade login, the
// trade root page and the other menus after a login of type 1, titled with the broker.
//
// Layout: the advert strip of slot 148 (width ÷ 480 × 70 high); under it the menu table, whose
// header holds the account strip (CurrentAccountView, 65 high) and the asset box (from y 65,
// width ÷ 5 + 131 high, ground 238/239/239): a 130-high panel (239/239/244) with "总资产",
// "证券市值", "总盈亏" at y 10 over their values at y 35 and "可用资金", "可取资金" at y 70 over
// theirs at y 95 (grey titles, black values shrinking to fit, "--" until the assets come), the
// button "银证转账" beside them, and a row of five square icons: "担保品买", "担保品卖", "融资买",
// "融券卖", "撤单". Then the broker's margin functions in sections (15-point section headers,
// rows 44 high with a red point on 36100 while a new stock is out), and a last section with
// the button "退出委托".
//
// The functions: the broker's entry of "independentAPPInfoList" ("info" → the entry whose "id"
// is the current account's broker id) → "virudRaise" items; group j (1 up to the number of
// items) is a section of the items whose "virudId" is j and whose "id" the menu knows, in list
// order; empty groups are left out. Not logged in, or without an entry: only "退出委托".
//
// Each appearance: "LastLoginType" 1, margin quick type 0, the menu rebuilt; a login under way
// shows the progress display for at most 20 s. After appearing: the trade a quote page left
// before the login (tradeType "unloginmr" collateral buy, "unloginmc" collateral sell with
// tradeCode, "unlogincd" the cancellation list; then tradeType and tradeCode emptied), then the
// fast trade (wtfastType 138 buy, 139 sell, 141 new stock or buy, 183 / 184 the affiliated
// broker's dated lists; emptied after); without a fast trade the assets (12132) are asked:
// the record marked 1415 "1", else the first; the profit in theme colour 402 above 0, blue
// below, black at 0. The refresh button asks them again.
//
// Icons and functions set the margin quick type before the page opens (TradeMarginMenu::
// iconPages and menuPages). "退出委托" asks "您确定要退出委托吗？"; "确定" logs out, forgets the
// login and shows the login page marked to select the margin kind. An account picked in the
// strip switches as the trade menus do; a new login replaces the menu by the menu of its kind.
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
#include "TradeMarginModel.h"
#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class AdvertisementView;
class YRKHTTPDataRequest;
class AdvertisementViewDelegate;

class MarginTradeMenu : public WTCustomMenuBaseController,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate,
                        public ui::AlertViewDelegate,
                        public Refreshable {
  FND_CLASS(MarginTradeMenu)

 public:
  static constexpr double kLoginHudSeconds = 20;
  static constexpr uint64_t kAdvertSlot = 148;
  static constexpr char kExitTitle[] = "退出委托";

  // An icon or a function: the margin quick type it sets (-1 none), the page, the busSellType
  // handed over (-1 none), and whether the push is animated.
  struct Entry {
    int64_t id;  // icon tag, or function id
    int32_t quickType;
    const char* className;
    int32_t busSellType;
    bool animated;
  };
  static const std::vector<Entry>& iconPages();
  static const std::vector<Entry>& menuPages();
  // The sections of a broker's margin items (see above), without the exit section.
  static std::vector<std::vector<fnd::Value>> menuSections(const fnd::Value& virudRaise);

  ~MarginTradeMenu() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void RefreshAction() override { requestCapital(); }
  void refreshData(const fnd::Value& info) override;
  void receiveLowMemoryWarning() override;

  void loadmenuTableView();
  void requestCapital();
  // The new-stock list, at most once a calendar day (jsonReqDate): an issue listed puts the red
  // point on 36100.
  void requestNewsJsonData();
  const std::string& jsonReqDate() const { return jsonReqDate_; }
  void setCapitalInfo(const fnd::Value& record);
  void quickJump();
  void fastTradingjump();
  void iconAction(const ui::Button& button);
  void buttonAction();
  void didSelectItem(const fnd::Value& item);
  void loginOutClick();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void AdvertisementViewWillHide();
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override;
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return static_cast<int64_t>(TradeMenuList_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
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

 private:
  void UIConfigTableHeaderView();
  void open(const Entry& entry, const std::string& code, const std::string& title);
  void push(const ui::ViewControllerPtr& page, bool animated);

  std::vector<std::vector<fnd::Value>> TradeMenuList_;
  std::shared_ptr<ui::TableView> menuTableView_;
  std::shared_ptr<ui::View> tableHeaderView_;
  std::shared_ptr<ui::View> contentView_;
  std::shared_ptr<AdvertisementView> ad148view_;
  std::shared_ptr<AdvertisementViewDelegate> adDelegate_;
  std::shared_ptr<ui::Label> totalAssetsLab_, totalValuesLab_, dayBreakevenLab_, availableFundsLab_, advisableLab_;
  std::vector<std::shared_ptr<ui::Button>> iconButtons_;
  std::shared_ptr<ui::AlertView> loginOutAlert_;
  std::shared_ptr<TradeMarginModel> marginModel_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::string jsonReqDate_;
  bool hasNewStock_ = false;
  int32_t heightAd_ = 0;
  bool adShows_ = false;
};

}  // namespace yrk
