#pragma once
// Two menus of the affiliated broker's module, rows of text that open pages (the sub-menu look):
//
// QVMoreMenuController "更多", rows 44 high, rebuilt at each appearance by the kind of login:
// - the named outside broker, the open trading platform or a listed top broker: "银证转账",
//   "修改交易密码", "退出委托";
// - the broker HTTP gateway: "银证转账", "退出委托";
// - any other (the affiliated broker on the trade protocol): "银证转账", "衡远网厅",
//   "修改交易密码", "退出委托".
// "银证转账" (usage 1353) opens the paged transfer menu without its "more" button, "修改交易密码"
// (20048) QVChangeAccountPass, "衡远网厅" the account-opening kit as the main menu opens it (no
// password), "退出委托" (20049) asks "您确定要退出委托吗？" and "确定" logs out to the login page.
//
// QVAddMenuController, rows 40 high: "券商理财" (usage 20063) OTCMenu, "场内基金" (20064)
// IFundationMenu, "集合计划" (20065) CollectionPlanMenu, "港股通" HKStockMenu; the tab bar stays
// visible over its foot. While the trade connection is not logged in each appearance shows the
// progress display, hidden after 20 s or by the automatic login.
//
// Where they are reached: the query menu's bar button "更多" (QVMoreMenuBarButton) opens the
// more menu; the more menu's bar button "产品" (QVMoreMenuProducts) the products menu; the
// products menu's bar button "股票质押" (QVAddMenuPledge) the broker's stock pledge page. Rows
// match by title; another title does nothing.
// Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SDK/CRHLoadVideoController.h"
#include "UIKit/AlertView.h"
#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

namespace QVMenuPages {
// A text button at the right of the page's navigation bar, in the bar's ink (theme colour 203,
// again at every theme change), running `action` when tapped.
std::shared_ptr<ui::Button> setBarButton(WTViewBaseController& page, const std::string& title,
                                         const std::string& identifier, std::function<void()> action);
}  // namespace QVMenuPages

class QVMoreMenuController : public WTSubMenuController, public ui::AlertViewDelegate, public sdk::CRHMainViewDelegate {
  FND_CLASS(QVMoreMenuController)

 public:
  static constexpr double kRowHeight = 44;
  enum class LoginKind { OutsideOrTop, Gateway, Affiliated };
  static LoginKind currentLoginKind();
  static std::vector<std::string> rowsFor(LoginKind kind);

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void didClickMenuAtRow(int32_t row) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void gotoQVWT();
  void quitSjkh() override;
  void loginOutClick();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const std::shared_ptr<sdk::CRHLoadVideoController>& videoKit() const { return videoKit_; }

 private:
  std::shared_ptr<sdk::CRHLoadVideoController> videoKit_;
  std::shared_ptr<ui::AlertView> loginOutAlert_;
};

class QVAddMenuController : public WTSubMenuController {
  FND_CLASS(QVAddMenuController)

 public:
  static constexpr double kHudSeconds = 20;
  struct Row {
    const char* title;
    int64_t usage;  // 0: none
    const char* className;
  };
  static const std::vector<Row>& rows();

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void didClickMenuAtRow(int32_t row) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
};

void registerQVMenuPages(fnd::ClassRegistry& registry);

}  // namespace yrk
