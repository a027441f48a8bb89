#pragma once
// The fund menus and the open-fund pages by class name. Each menu is a list menu whose taps are
// told apart by the row's text (not its index); a text its table does not know opens nothing.
// The operation code of a row is recorded before its page is made; list pages get their list
// type before they are pushed.
//
// - FundationMenu ("基金交易", the trade menu's fund entry): "开放式基金" OpenFundationMenu (1358),
//   "场内基金" IFundationMenu; until the fund trade home offers them, also "基金申购"
//   FundEntrustSG, "基金赎回" FundAtone and "分级基金" StructuredFundViewController.
// - OpenFundationMenu ("开放式基金"): "基金认购" FundEntrustRG (20055), "分红方式" FundDividend
//   (20056), "基金转换" FundTransfer (20057), "基金撤单" WTFundListController 1201 (20058), "委托查询"
//   WTFundListDateController 1202 (20053), "历史成交" 1203 (20054), "基金开户" the risk agreement
//   (20059), whose "同意" opens FundCompanyTable, and "基金账号" WTFundListController 1205 (20060).
//   Its handler also knows "基金申购", "基金赎回", "基金份额" (1204) and "基金代码" (1200).
// - IFundationMenu ("场内基金", or the title its opener gave): "场内认购" IFundEntrustRG, "场内申购"
//   IFundEntrustSG, "场内赎回" IFundAtone.

#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// One row of a fund menu's table: the page its text opens (none: the menu acts itself), the list
// type it is given (0 none) and the operation recorded (0 none).
struct FundMenuEntry {
  const char* title;
  const char* className;
  int32_t listType;
  int64_t operation;
};

class FundationMenu : public WTSubMenuController {
  FND_CLASS(FundationMenu)

 public:
  static const std::vector<std::string>& rows();
  static const std::vector<FundMenuEntry>& dispatch();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

class OpenFundationMenu : public WTSubMenuController, public ui::AlertViewDelegate {
  FND_CLASS(OpenFundationMenu)

 public:
  static const std::vector<std::string>& rows();
  static const std::vector<FundMenuEntry>& dispatch();
  ~OpenFundationMenu() override;
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
  void AlertOpenFuanAccount();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  const std::shared_ptr<ui::AlertView>& newalert() const { return newalert_; }

 private:
  std::shared_ptr<ui::AlertView> newalert_;
};

class IFundationMenu : public WTSubMenuController {
  FND_CLASS(IFundationMenu)

 public:
  static const std::vector<std::string>& rows();
  static const std::vector<FundMenuEntry>& dispatch();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

namespace WTFundPages {
// Opens the page of `title` by `table` from `menu`: true when the table knows the title.
bool open(WTSubMenuController& menu, const std::vector<FundMenuEntry>& table, const std::string& title,
          const std::function<void(const ui::ViewControllerPtr&)>& push);
}  // namespace WTFundPages

void registerFundPages(fnd::ClassRegistry& registry);

}  // namespace yrk
