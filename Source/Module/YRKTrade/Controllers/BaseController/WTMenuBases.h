#pragma once
// The bases and small views the trade menus are built from.
//
// WTSubMenuController: a list menu, one table of titles (menuData) filling the page under the
// bar (screen height − 44 − status bar), rows 40 high in 64/74/125 system font 15 with the
// disclosure mark, no selection highlight, no separators under the last row. A tap calls
// didClickMenuAtRow with the row; the subclass opens the page of that title (a title it does
// not know does nothing). A row past the end of menuData shows no title.
//
// WTCustomMenuBaseController: a main menu. Its bar's title view is the segment bar of the
// server's trade menu ("transIndex" of the global menu configuration): entries 22 (A-share
// trading) and 23 (Hong Kong trading) are trade kinds, any other a web page. navType is the
// menu's own kind, set by the subclass before setSegmentViewBar, which preselects that entry
// without an event; the bar's first drawing re-sends one value-changed for it, which isForGoto
// swallows (when the own kind is missing, that first event acts on entry 0).
//   - a web entry: records its statistics code (countId > 0), brings the grey ground and the web
//     container (only made for a menu of more than two entries) to the front and loads linkurl;
//   - the own kind while a web entry shows: the web views go back, the menu shows again;
//   - the other kind: the remembered account of that kind (ATempTradeAccountInfo for 22,
//     HKTempTradeAccountInfo for 23) is switched to (setYRKTradeLastSegmentIndex, then
//     changeSegmentaccountInfo: with its saved password at once, else the account first among
//     its broker's, both connections logged out, "changeTradeAccountWithoutPassword" posted with
//     "willChangeTradeAccountInfo" and the login page shown without animation), the selection
//     going back to lastNavIndex; without one "YRKTradeLastSegmentIndex" takes the index and the
//     login page shows (popped to when in the stack, else pushed), without animation.
// setRightBarButtonItemOfRefresh puts a refresh button ("nav_refresh" in theme colour 203) on the
// right that calls RefreshAction.
//
// MenuButton: one cell of a main menu's grid: the icon (40 × 45 at ((w − 40) / 2, 15)) over its
// title (at y 60, 20 high, centred), hairlines (235/235/235) on the right and bottom edges; a tap
// anywhere tells the delegate menuButtonClickWithTitle with the title (when the delegate answers).
// An entry is a dictionary with "title" and "imageName" (a picture of the trade resource bundle).
//
// FunctionTitleWithRedPointCell: a row with a title ("minName" of its entry; 64/74/125, font 15,
// shrinking to fit) and a red dot on the right, hidden until setRedPointStatus(true).
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "CurrentAccountView.h"
#include "Foundation/Value.h"
#include "UIKit/AlertView.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TapGestureRecognizer.h"
#include "WTViewBaseController.h"

namespace yrk {

class NewsMenuEntity;
class WTFinaceView;
class YRKSegmentControl;

namespace WTMenuBases {
inline constexpr gfx::Color kTitleColor = gfx::Color::fromRGB(64, 74, 125);
inline constexpr int64_t kATrade = 22;
inline constexpr int64_t kHKTrade = 23;
// Status bar height of the menus (the smaller side of the status bar frame).
double statusBarHeight();
// The page of `className` (initialised; a placeholder when no page has that name), with
// `arguments` handed to a page that takes jump arguments ("stockCode", "listType" ...).
ui::ViewControllerPtr page(const std::string& className, const fnd::Value& arguments = fnd::Value());
// The navigation controller a menu pushes on: its own, else the current one.
std::shared_ptr<ui::NavigationController> navigationOf(ui::ViewController& page);
// Pops back to the trade login page in the stack (giving it `brokerName` when given, and marking
// it to select the margin kind when `needSetMargin`), or pushes a new one titled with the broker.
void showLoginPage(ui::ViewController& from, const std::optional<std::string>& brokerName, bool animated,
                   bool needSetMargin = false);
// Whether an ordinary login goes to the affiliated kind of menu (WTMenuViewController): the
// affiliated broker, or a login through the HT, HSY, JZY or TOP10 accounts.
bool isAffiliatedMenuLogin(const std::string& brokerName);
// The trade menu a new login of `account` leads to: margin (login type 1) MarginTradeMenu and
// Hong Kong (3) WTHKTradeMenuController, titled with the broker; ordinary (0) the affiliated
// menu or WTCommonMenuController titled with the broker; null for any other login type.
ui::ViewControllerPtr menuAfterLogin(const TradeAccountInfo& account);
// `from` popped without animation, `next` pushed without animation on the application's current
// navigation controller (else on `from`'s).
void replaceMenu(ui::ViewController& from, const ui::ViewControllerPtr& next);
// The main menus' log-out button ("trade_tuichu.png" refilled with theme colour 203 on every theme
// change, "trade_tuichu_highLight.png" selected, 25 x 25) put on `page`'s right; `action` runs on
// a tap.
// The main menus' "您确定要退出委托吗？" confirmation, shown; its delegate hears "确定" (index 1).
std::shared_ptr<ui::AlertView> showLogOutAlert(ui::AlertViewDelegate* delegate);
std::shared_ptr<ui::Button> setLogOutBarButton(WTViewBaseController& page, const std::string& identifier,
                                               std::function<void()> action);

// The advert strip's hide handed to a menu's AdvertisementViewWillHide (the menu gives the
// table or grid the strip's place).
template <class Menu>
class AdvertHideHooks : public AdvertisementViewDelegate {
 public:
  explicit AdvertHideHooks(std::weak_ptr<Menu> menu) : menu_(std::move(menu)) {}
  void AdvertisementViewWillHide(AdvertisementView&) override {
    if (auto m = menu_.lock()) m->AdvertisementViewWillHide();
  }

 private:
  std::weak_ptr<Menu> menu_;
};
}  // namespace WTMenuBases

class WTSubMenuController : public WTViewBaseController, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(WTSubMenuController)

 public:
  static constexpr double kRowHeight = 40;

  void loadUIData() override;
  virtual void didClickMenuAtRow(int32_t row) {}

  const std::shared_ptr<ui::TableView>& menuTableView() const { return menuTableView_; }
  const std::vector<std::string>& menuData() const { return menuData_; }
  void setMenuData(std::vector<std::string> titles) { menuData_ = std::move(titles); }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(menuData_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  // The title at a row, empty past the end.
  std::string titleAt(int64_t row) const;
  // The table and cell style of the list menus (WTComplexMenuController uses it too).
  static std::shared_ptr<ui::TableView> makeMenuTable(const gfx::Rect& frame);
  static ui::TableViewCellPtr menuCell(ui::TableView& table, const ui::IndexPath& ip, const std::string& title);

 protected:
  void pushPage(const ui::ViewControllerPtr& page);

 private:
  std::shared_ptr<ui::TableView> menuTableView_;
  std::vector<std::string> menuData_;
};

class WTCustomMenuBaseController : public WTViewBaseController {
  FND_CLASS(WTCustomMenuBaseController)

 public:
  void loadUIData() override;
  void createWebView();
  void setSegmentViewBar();
  static gfx::Rect getSegmentFrame(int32_t count);
  void segmentAction(int64_t selectedIndex);
  void setYRKTradeLastSegmentIndex(const std::string& brokerName);
  void changeSegmentaccountInfo(const std::shared_ptr<TradeAccountInfo>& account);
  void setRightBarButtonItemOfRefresh();
  virtual void RefreshAction() {}
  // While a login is under way (status neither 0 nor 2): the progress display, hidden again after
  // `seconds` unless a later call started it anew.
  void showHudWhileLoggingIn(double seconds);

  // The server's trade menu, asked for again when it is empty.
  const std::vector<std::shared_ptr<NewsMenuEntity>>& tradeMenu();
  void setTradeMenu(std::vector<std::shared_ptr<NewsMenuEntity>> menu) { tradeMenu_ = std::move(menu); }

  int32_t navType() const { return navType_; }
  void setNavType(int32_t t) { navType_ = t; }
  int64_t lastNavIndex() const { return lastNavIndex_; }
  void setLastNavIndex(int64_t i) { lastNavIndex_ = i; }
  bool isFromWebView() const { return isFromWebView_; }
  bool isForGoto() const { return isForGoto_; }
  std::shared_ptr<YRKSegmentControl> yrkSegmentView() const { return yrkSegmentView_.lock(); }
  const std::shared_ptr<CurrentAccountView>& currentAccountView() const { return currentAccountView_; }
  void setCurrentAccountView(std::shared_ptr<CurrentAccountView> v) { currentAccountView_ = std::move(v); }
  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<WTFinaceView>& finaceView() const { return finaceView_; }
  const std::shared_ptr<ui::Button>& refreshButton() const { return refreshButton_; }

 private:
  int32_t navType_ = 0;
  int64_t lastNavIndex_ = 0;
  bool isFromWebView_ = false;
  bool isForGoto_ = false;
  std::vector<std::shared_ptr<NewsMenuEntity>> tradeMenu_;
  std::weak_ptr<YRKSegmentControl> yrkSegmentView_;
  std::shared_ptr<CurrentAccountView> currentAccountView_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<WTFinaceView> finaceView_;
  std::shared_ptr<ui::Button> refreshButton_;
  uint64_t loginHudGeneration_ = 0;
};

class MenuButton;

class MenuButtonDelegate {
 public:
  virtual ~MenuButtonDelegate() = default;
  // Whether menuButtonClickWithTitle is answered.
  virtual bool answersMenuButtonClick() const { return true; }
  virtual void menuButtonClickWithTitle(MenuButton& button, const std::string& title) {}
};

class MenuButton : public ui::View {
  FND_CLASS(MenuButton)

 public:
  static constexpr gfx::Color kLineColor = gfx::Color::fromRGB(235, 235, 235);

  // Without the tap recogniser; initWithFrame adds it.
  explicit MenuButton(const gfx::Rect& frame);
  static std::shared_ptr<MenuButton> initWithFrame(const gfx::Rect& frame);
  void setMenuData(const fnd::Value& entry);
  void clickMenu();

  const std::shared_ptr<ui::ImageView>& menuIcon() const { return menuIcon_; }
  const std::shared_ptr<ui::Label>& menuText() const { return menuText_; }
  MenuButtonDelegate* delegate() const { return delegate_; }
  void setDelegate(MenuButtonDelegate* d) { delegate_ = d; }

 private:
  std::shared_ptr<ui::ImageView> menuIcon_;
  std::shared_ptr<ui::Label> menuText_;
  std::shared_ptr<ui::TapGestureRecognizer> tap_;
  MenuButtonDelegate* delegate_ = nullptr;
};

class FunctionTitleWithRedPointCell : public ui::TableViewCell {
  FND_CLASS(FunctionTitleWithRedPointCell)

 public:
  FunctionTitleWithRedPointCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  void configSubViewsUI();
  void fillCellItemsDataWithDictionary(const fnd::Value& entry);
  void setRedPointStatus(bool on);

  const std::shared_ptr<ui::Label>& minNameLabel() const { return minNameLabel_; }
  const std::shared_ptr<ui::Label>& redPointLabel() const { return redPointLabel_; }
  const std::shared_ptr<ui::ImageView>& indicatorImageView() const { return indicatorImageView_; }
  void setIndicatorImageView(std::shared_ptr<ui::ImageView> v) { indicatorImageView_ = std::move(v); }

 private:
  std::shared_ptr<ui::Label> minNameLabel_, redPointLabel_;
  std::shared_ptr<ui::ImageView> indicatorImageView_;
};

}  // namespace yrk
