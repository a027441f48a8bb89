#pragma once
// CMPopTypeMenu: the pop menu of the stock family's secondary pages (Level-2, price-volume, plate
// link, index contribution; the handicap page owns one too) and of a futures contract's stock
// page (its more button: the contract's road to its price-volume page). The page sets marketType,
// stockType and itself as delegate, then showPopMenu puts a three-column grid of icons with
// titles under the navigation bar's right button, in a clear full-width touch catcher (tag 9199,
// from y 64 to the bottom) on the application window; a touch outside the grid closes it, and so
// does a second press of the menu button (isExist: removes a shown 9199 view and answers true).
//
// Items (menuFor, first matching line; "margin" = the trade channel logged in with login type 1):
//   any market, security type 7, 8, 17     刷新 F10 量价                                   1 row
//   market 1, 2, 15, type 0                 刷新 预警 大盘报价 指数贡献                      2 rows
//   market 1, 2, 15, type 1, 16, margin     刷新 预警 板块联动 普通买入 普通卖出 融资买入
//                                           融券卖出 卖券还款 买券还券 撤单 盘口信息 Level2 F10  5 rows
//   market 1, 2, 15, type 1, 16             刷新 预警 板块联动 快买 快卖 撤单 盘口信息 Level2 F10 3 rows
//   market 1, 2, 15, type 2, 10, 11         刷新 盘口信息 Level2 快买 快卖 撤单               2 rows
//   market 1, 2, 15, type 3, 12, 15, 18     刷新 盘口信息 Level2                             1 row
//   market 1, 2, 15, other types            no menu
//   market 3 or 8                           预警 公司资料 免责声明                            1 row
//   market 6                                刷新 盘口信息                                    1 row
//   market 14, type 1                       刷新 盘口信息 F10                                1 row
//   market 14, other types                  no menu
//   other markets, type 5                   刷新 预警                                        1 row
//   other markets, other types              刷新 盘口信息                                    1 row
//
// A chosen item (menuItemClick): the delegate's popMenuItemClick may take it (true: nothing
// more). Otherwise, with the delegate's code and name:
//   刷新            the delegate's refreshCurrentData
//   预警            the price alert setting page ("YRKNewPriceAlertSettingVC") for the code, pushed
//                   with the custom transition 6
//   免责声明        the alert "系统提示" with the Hong Kong BMP notice and "确定"
//   快买 快卖       quick trades 0, 1; 撤单 10 with a margin login, else 2; 普通买入 普通卖出 3, 4;
//                   融资买入 5, 融券卖出 6, 卖券还款 7, 买券还券 8 (operations 1379, 1380, 1382,
//                   1381 first), all through CMPopViewJumpHandle with the code
//   大盘报价 盘口信息 the handicap page (operation 1143); 板块联动 the plate link page (1141);
//   指数贡献        the index contribution page; Level2 the Level-2 page with the delegate's
//                   static and dynamic records; F10 and 公司资料 F10IndexViewController when the
//                   market is not 3 and the item is the second, else F10ViewController
//                   (operation 1156); 量价 the price-volume page
// Pages are made by the application's page maker (setPageMaker; the stock pages' libraries lie
// above this one) from a CMPopTypeMenuPageRequest and pushed, animated, on the navigation
// controller of the delegate page (or the one popMenuNavigation names); with no maker, or a
// maker that makes nothing, nothing opens.
// The operation of the item (-1 when it has none) is then recorded with the code.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "UIKit/AlertView.h"
#include "UIKit/ViewController.h"
#include "YrkPopMenuView.h"

namespace yrk {

class CMPopTyepMenuDelegate {
 public:
  virtual ~CMPopTyepMenuDelegate() = default;
  virtual std::string getCodeString() = 0;
  virtual std::string getCodeName() = 0;
  virtual void refreshCurrentData() {}
  // True: the page handled the item itself.
  virtual bool popMenuItemClick(int64_t index, const std::string& title) { return false; }
  // The page's static (2939) and dynamic (2940) records, for the Level-2 page (null: none).
  virtual std::shared_ptr<fnd::Object> getStaticData() { return nullptr; }
  virtual std::shared_ptr<fnd::Object> getDynamicData() { return nullptr; }
  // Where the menu's pages go, for a delegate that is not itself the page on the navigation
  // controller (null: the delegate page's own, else the current one).
  virtual std::shared_ptr<ui::NavigationController> popMenuNavigation() { return nullptr; }
};

// What a menu item asks the page maker for.
struct CMPopTypeMenuPageRequest {
  std::string page;  // the page's class name
  std::string code, name;
  int32_t marketType = 0, stockType = 0;
  std::shared_ptr<fnd::Object> staticData, dynamicData;  // the Level-2 page
};
using CMPopTypeMenuPageMaker = std::function<ui::ViewControllerPtr(const CMPopTypeMenuPageRequest&)>;

class CMPopTypeMenu : public fnd::Object, public YrkPopMenuDelegate {
  FND_CLASS(CMPopTypeMenu)

 public:
  static constexpr int64_t kContainerTag = 9199;
  static constexpr int64_t kColumns = 3;
  static constexpr double kRowHeight = 65;

  struct Menu {
    std::vector<std::string> titles;
    int64_t rows = 0;
  };
  // The items of a security (no titles: no menu).
  static Menu menuFor(int32_t marketType, int32_t stockType, bool marginLogin);
  static std::string iconFor(const std::string& title);
  static void setPageMaker(CMPopTypeMenuPageMaker maker);
  static CMPopTypeMenuPageMaker pageMaker();

  CMPopTypeMenu() = default;
  ~CMPopTypeMenu() override;

  std::shared_ptr<CMPopTyepMenuDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMPopTyepMenuDelegate>& d) { delegate_ = d; }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }

  // The items for the current login, as showPopMenu shows them.
  Menu currentMenu() const;
  void showPopMenu();
  bool isExist();
  // This menu is on the window.
  bool isShown() const;
  const std::shared_ptr<YrkPopMenuView>& menuView() const { return menuView_; }

  void menuItemClick(YrkPopMenuView& menu, int64_t index, const std::string& title) override;
  // The same choice without the menu view (closes a shown menu).
  void chooseEntry(int64_t index, const std::string& title);
  void processQuickTrade(int32_t type);
  const std::shared_ptr<ui::AlertView>& disclaimerAlert() const { return alert_; }

 private:
  void perform(int64_t index, const std::string& title);
  void open(CMPopTypeMenuPageRequest request, int32_t transition = -1);
  std::weak_ptr<CMPopTyepMenuDelegate> delegate_;
  int32_t marketType_ = 0;
  int32_t stockType_ = 0;
  std::shared_ptr<YrkPopMenuView> menuView_;
  std::weak_ptr<ui::View> container_;
  std::shared_ptr<ui::AlertView> alert_;
};

}  // namespace yrk
