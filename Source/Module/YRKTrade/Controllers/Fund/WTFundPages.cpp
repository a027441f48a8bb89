#include "WTFundPages.h"

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "FundAtone.h"
#include "FundEntrustSG.h"
#include "FundTransfer.h"
#include "WTDataHelper.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

const std::vector<FundationMenu::Row>& FundationMenu::rows() {
  static const std::vector<Row> rows = {
      {"基金申购", "FundEntrustSG", 0},
      {"基金赎回", "FundAtone", 0},
      {"基金转换", "FundTransfer", 20057},
      {"场内申购", "IFundEntrustSG", 0},
      {"场内赎回", "IFundAtone", 0},
      {"分级基金", "StructuredFundViewController", 0},
  };
  return rows;
}

void FundationMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("基金交易");
  std::vector<std::string> titles;
  for (const auto& row : rows()) titles.emplace_back(row.title);
  setMenuData(std::move(titles));
  menuTableView()->reloadData();
}

void FundationMenu::didClickMenuAtRow(int32_t row) {
  const std::string title = titleAt(row);
  for (const auto& r : rows()) {
    if (title != r.title) continue;
    if (r.operation > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(r.operation);
    pushPage(WTMenuBases::page(r.className));
    return;
  }
}

namespace WTFundPages {

std::string openFormLine(const fnd::Value& info) {
  const std::string name = TradeFundModel::companyName(info);
  const std::string code = TradeFundModel::companyCode(info);
  if (name.empty() && code.empty()) return "基金账户开户将在此进行";
  return "在" + name + (code.empty() ? "" : "（" + code + "）") + "开立基金账户将在此进行";
}

}  // namespace WTFundPages

void registerFundPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTOpenFundForm, WTViewBaseController>(registry);
  registerPageClass<FundEntrustSG, WTOpenFundForm>(registry);
  registerPageClass<FundAtone, WTOpenFundForm>(registry);
  registerPageClass<FundTransfer, WTOpenFundForm>(registry);
  registerPageClass<FundationMenu, WTSubMenuController>(registry);
  if (!registry.contains("FundOpenForm")) {
    fnd::ClassInfo info;
    info.name = "FundOpenForm";
    info.superclass = std::string(YRKTradeStandInPage::staticClassName());
    info.factory = [] {
      const fnd::Value company = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().fundCompanyInfo();
      return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKTradeStandInPage>(
          "FundOpenForm", "基金开户", WTFundPages::openFormLine(company)));
    };
    registry.add(std::move(info));
  }
}

}  // namespace yrk
