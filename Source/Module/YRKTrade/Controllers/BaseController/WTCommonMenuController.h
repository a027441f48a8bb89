#pragma once
// WTCommonMenuController: the trade home of an ordinary A-share account, opened by the trade
// login and root pages after an ordinary login, titled with the broker.
//
// Shows, top to bottom: the advert strip of slot 148 (width ÷ 480 × 70 high), the account header
// (CurrentAccountView, screen width × 65) and a grid of MenuButtons, four to a row (w/4 × 95 from
// y 65), read in order from the menu configuration "Config/TradeMenuConfig.plist" (entries with
// "title" and "imageName"). A login name holding "衡远证券" hides "网络投票"; any other login name
// hides "基金交易", "理财产品", "网络投票", "掌上网厅", "港股通" and "集合计划"; skipped entries
// leave no gap. The bar: the message-centre entry on the left, the server's trade menu segment
// (own kind 22) in the middle, the log-out button ("trade_tuichu.png") on the right.
//
// A tap on a button records its statistics code and pushes the page of its title (menuPages()
// lists them, "更多" the more menu among them; pages of later parts are opened by their registered names, "listType" handed to
// the list pages). Log-out asks "您确定要退出委托吗？"; "确定" logs out and clears the account and
// shows the login page with the broker just left.
//
// On appearing: "LastLoginType" = 0; a login under way (status neither 0 nor 2) shows the HUD
// for at most 20 s (an automatic login that completes hides it). After appearing it carries out
// a trade handed over from a stock page: for the affiliated broker the fast trade of wtfastType
// (138 buy with 1350, 139 sell with 1351, with wtfastCode; the fast fields are kept), then the
// trade started before login by tradeType ("unloginmr" buy, "unloginmc" sell with tradeCode,
// "unlogincd" the cancellation list; the buy and sell pages take the handed-over price, any
// other case empties wtfastPrice and tradePrice), and empties tradeCode and tradeType.
//
// An account picked in the header switches as the trade menus do (nothing for the current one).
// After a login made from this page: margin → MarginTradeMenu, Hong Kong → WTHKTradeMenuController
// (both titled with the broker), ordinary → this page retitled and its header refreshed, unless
// the broker or the login is of the affiliated kinds (then WTMenuViewController); the next page
// replaces this one without animation.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Customizer.h"
#include "UIKit/AlertView.h"
#include "WTMenuBases.h"

namespace yrk {

class AdvertisementView;
class AdvertisementViewDelegate;

class WTCommonMenuController : public WTCustomMenuBaseController,
                               public MenuButtonDelegate,
                               public ui::AlertViewDelegate,
                               public Refreshable {
  FND_CLASS(WTCommonMenuController)

 public:
  static constexpr double kLoginHudSeconds = 20;
  static constexpr uint64_t kAdvertSlot = 148;

  // One grid function: its statistics code (0 none), the page opened and its list type (0 none).
  struct MenuPage {
    const char* title;
    int64_t statistics;
    const char* className;
    int32_t listType;
  };
  static const std::vector<MenuPage>& menuPages();
  // The entries of the menu configuration file.
  static fnd::Value menuConfig();
  // The entries shown for a login name (see above), in order.
  static std::vector<fnd::Value> shownEntries(const fnd::Value& config, const std::string& loginName);

  ~WTCommonMenuController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void refreshData(const fnd::Value& info) override;
  void receiveLowMemoryWarning() override;

  void releaseAdView();
  void loginOutClick();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void menuButtonClickWithTitle(MenuButton& button, const std::string& title) override;
  void AdvertisementViewWillHide();
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override;
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;

  const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
  int32_t heightAd() const { return heightAd_; }
  const std::shared_ptr<AdvertisementView>& ad148view() const { return ad148view_; }
  const std::vector<std::shared_ptr<MenuButton>>& menuButtons() const { return menuButtons_; }
  const std::shared_ptr<ui::Button>& loginOutButton() const { return loginOutButton_; }
  const std::shared_ptr<ui::AlertView>& loginOutAlert() const { return loginOutAlert_; }

 private:
  void push(const ui::ViewControllerPtr& page);

  std::shared_ptr<ui::View> contentView_;
  int32_t heightAd_ = 0;
  std::shared_ptr<AdvertisementView> ad148view_;
  std::shared_ptr<AdvertisementViewDelegate> adDelegate_;
  std::vector<std::shared_ptr<MenuButton>> menuButtons_;
  std::shared_ptr<ui::Button> loginOutButton_;
  std::shared_ptr<ui::AlertView> loginOutAlert_;
};

}  // namespace yrk
