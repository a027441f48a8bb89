#pragma once
// WTHKTradeMenuController: the trade home of a Hong Kong broker account (login type 3), opened by
// the trade login and root pages after a Hong Kong login, titled with the broker.
//
// The bar: the message-centre entry on the left, the server's trade menu segment (own kind 23)
// in the middle, the log-out button ("trade_tuichu.png", refilled with theme colour 203) on the
// right. Under the account header (CurrentAccountView, screen width × 65) nine MenuButtons, four
// to a row (w/4 × 95 from y 65), each opening its page (entries() lists them; a title that is not
// an entry does nothing):
//   资金股份 (assets, list type 1601), 委托买入 / 委托卖出 (the order page, direction 0 / 1),
//   委托撤单, 当日成交 / 当日委托 (list types 1603 / 1602), 历史成交 / 历史委托 (1605 / 1604),
//   委托设置 (HKTradeSettingController).
// The list pages get the entry's title.
//
// After appearing it carries out a trade asked for before the login (tradeType "unloginmr" buy,
// "unloginmc" sell with tradeCode and isFromQuickTrade, "unlogincd" the cancellation page) and
// empties tradeType and tradeCode; leaving it empties them and the stock page's fast fields.
// Log-out asks "您确定要退出委托吗？"; "确定" logs out and clears the account and shows the login
// page with the broker just left (read before the logout clears it). An account picked in the
// header switches as the trade menus do (nothing for the current one). After a login made from
// this page: Hong Kong → this page retitled with its header refreshed; margin → MarginTradeMenu
// titled with the broker; ordinary → WTCommonMenuController titled with the broker, or the
// affiliated broker's menu for the affiliated kinds; the next page replaces this one without
// animation. The tab's refresh pops the stack to its root.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Customizer.h"
#include "UIKit/AlertView.h"
#include "WTMenuBases.h"

namespace yrk {

class WTHKTradeMenuController : public WTCustomMenuBaseController,
                                public MenuButtonDelegate,
                                public ui::AlertViewDelegate,
                                public Refreshable {
  FND_CLASS(WTHKTradeMenuController)

 public:
  // One grid entry: its title, picture, the page opened and what the page is given.
  struct Entry {
    const char* title;
    const char* imageName;
    const char* className;
    const char* argument;  // "listType", "entrustDirection" or nullptr
    int32_t value;
    bool titled;  // the page takes the entry's title
  };
  static const std::vector<Entry>& entries();
  // The page of an entry's title (null for a title that is not an entry).
  static ui::ViewControllerPtr pageForTitle(const std::string& title);

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshData(const fnd::Value& info) override;

  void loginOutClick();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void menuButtonClickWithTitle(MenuButton& button, const std::string& title) override;
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override;
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;

  const std::vector<std::shared_ptr<MenuButton>>& menuButtons() const { return menuButtons_; }
  const std::shared_ptr<ui::Button>& loginOutButton() const { return loginOutButton_; }
  const std::shared_ptr<ui::AlertView>& loginOutAlert() const { return loginOutAlert_; }

 private:
  void push(const ui::ViewControllerPtr& page);

  std::vector<std::shared_ptr<MenuButton>> menuButtons_;
  std::shared_ptr<ui::Button> loginOutButton_;
  std::shared_ptr<ui::AlertView> loginOutAlert_;
};

}  // namespace yrk
