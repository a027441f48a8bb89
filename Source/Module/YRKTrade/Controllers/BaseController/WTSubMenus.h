#pragma once
// The smaller trade menus and the quick-jump page bases.
//
// WTSettingMenuController "委托设置" (from the main menu): "超时保护" toggles the time-out protection
// panel (WTTimeOutProtectView, made once with the screen's bounds, kept in the application
// window) with a dimming cover (tag 3838238) under it; the panel's own "确定" stores the choice and
// hides both; leaving the menu puts them away too. "更换账号" logs out and clears the account and
// shows the login page with the broker just left (popped back to with animation, else pushed).
// "超时时间" opens the time-out settings page (WTTimoutProtectController, a fixed list of choices).
//
// WTCommonHistoryMenuController "历史查询": "历史委托" and "历史成交" open WTStockListDateController
// with list type 4 and 6.
//
// WTMoreMenuController "更多": "银证转账" (WTBankTransferMenuController), "密码修改" (AccountPass),
// "退出登录" (asks "退出委托" / "　　确定退出委托？\n"; "确定" forgets the login, logs out and clears
// the account and shows the login page marked to select the margin kind).
//
// WTCommonQuickJumpViewController: the margin page base: with a margin quick type other than 0 a
// WTCommonSegmentdView (screen width × 30) at the top. A tap on a segment opens the sibling page
// of the margin task (TradeMargin::quickJumps: the page class, the title an open page of that
// kind has, the busSellType or listType set on the new one) without animation; nothing opens for
// the marked segment, for a page that already has the segment's title, or for a segment the
// quick type lacks. Quick type 1's "查询" opens the complex query menu unless the page is exactly
// that menu. Once shown it removes every other page of the margin family (by class or subclass,
// stand-ins under those names too) from the stack, keeping the pages of other kinds in order.
//
// WTComplexMenuController "综合查询" (the margin query menu, on that base): eleven queries in rows 44
// high under the quick bar (or from the top for quick type 0); its query button is marked.
//
// WTQuickJumpViewController: the base of the affiliated broker's five trade pages: a five-button
// segmentedView (screen width × 30) at the top; a tap opens the page of the button without
// animation (statistics 1350, 1351, 1352 for buy, sell and cancel, recorded even when the page
// already has that title, in which case nothing opens); once shown it keeps itself as the only
// page of the five classes in the stack.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "WTLoginViews.h"
#include "WTMenuBases.h"
#include "WTSegmentViews.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTTimeOutProtectView;

class WTSettingMenuController : public WTSubMenuController, public WTTimeOutProtectViewDelegate {
  FND_CLASS(WTSettingMenuController)

 public:
  static constexpr int64_t kCoverTag = 3838238;

  ~WTSettingMenuController() override;
  void loadUIData() override;
  // The panel and its cover go when the menu leaves the screen (they lie over the whole window).
  void viewWillDisappear(bool animated) override;
  void didClickMenuAtRow(int32_t row) override;
  void dismissProtectView() override;
  // The time-out panel's toggle ("超时保护").
  void toggleProtectView();
  // "更换账号".
  void changeAccount();

  const std::shared_ptr<WTTimeOutProtectView>& protectView() const { return protectView_; }

 private:
  std::shared_ptr<WTTimeOutProtectView> protectView_;
};

class WTCommonHistoryMenuController : public WTSubMenuController {
  FND_CLASS(WTCommonHistoryMenuController)

 public:
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

class WTMoreMenuController : public WTSubMenuController, public ui::AlertViewDelegate {
  FND_CLASS(WTMoreMenuController)

 public:
  // The log-out question may outlive the menu (a time-out closes the session under it): it then
  // answers nobody.
  ~WTMoreMenuController() override;
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
  void startAlert();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void jumpHomePage();
  const std::shared_ptr<ui::AlertView>& baseAlert() const { return baseAlert_; }

 private:
  std::shared_ptr<ui::AlertView> baseAlert_;
};

class WTCommonQuickJumpViewController : public WTViewBaseController, public WTCommonSegmentdViewDelegate {
  FND_CLASS(WTCommonQuickJumpViewController)

 public:
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void toolbarAction(ui::Button& button) override;
  void removeToRootView(const ui::ViewControllerPtr& keep);
  // The margin page family the stack keeps one of.
  static bool isFamilyPage(const ui::ViewController& page);
  const std::shared_ptr<WTCommonSegmentdView>& segmentedControl() const { return segmentedControl_; }

 private:
  std::shared_ptr<WTCommonSegmentdView> segmentedControl_;
};

class WTComplexMenuController : public WTCommonQuickJumpViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
  FND_CLASS(WTComplexMenuController)

 public:
  struct Query {
    const char* title;
    const char* className;
    int32_t listType;      // 0: none
    bool onCurrentModule;  // pushed on the current module's navigation controller
  };
  static const std::vector<Query>& queries();

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void didClickMenuAtRow(int32_t row);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(menuData_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    didClickMenuAtRow(static_cast<int32_t>(ip.row));
  }

  const std::shared_ptr<ui::TableView>& menuTableView() const { return menuTableView_; }
  const std::vector<std::string>& menuData() const { return menuData_; }
  void setMenuData(std::vector<std::string> titles) { menuData_ = std::move(titles); }

 private:
  std::shared_ptr<ui::TableView> menuTableView_;
  std::vector<std::string> menuData_;
};

class WTQuickJumpViewController : public WTViewBaseController, public segmentedViewDelegate {
  FND_CLASS(WTQuickJumpViewController)

 public:
  struct Jump {
    const char* title;
    const char* className;
    int32_t busSellType;  // -1: none
    int64_t statistics;   // 0: none
  };
  static const std::vector<Jump>& jumps();
  // The classes of the family (subclasses included).
  static bool isFamilyPage(const ui::ViewController& page);

  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void toolbarAction(ui::Button& button) override;
  void removeToRootView(const ui::ViewControllerPtr& keep);
  const std::shared_ptr<segmentedView>& segmentedControl() const { return segmentedControl_; }

 private:
  std::shared_ptr<segmentedView> segmentedControl_;
};

// Registers the menus and quick-jump bases of this folder (and the main menu).
void registerTradeMenuPages(fnd::ClassRegistry& registry);

}  // namespace yrk
