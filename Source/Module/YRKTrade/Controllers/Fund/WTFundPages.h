#pragma once
// The open-fund pages by class name (FundEntrustSG, FundAtone, FundTransfer), with two stand-ins
// of the fund pages still to come:
//
// - FundationMenu ("基金交易", the main trade menu's fund entry): a list menu of the fund pages
//   built so far, each row opening its page by class name: "基金申购" FundEntrustSG, "基金赎回"
//   FundAtone, "基金转换" FundTransfer (operation 20057 recorded first), "场内申购" IFundEntrustSG,
//   "场内赎回" IFundAtone, "分级基金" StructuredFundViewController. The fund menus replace it.
// - FundOpenForm ("基金开户"): the fund account opening form, reached from the risk agreement; it
//   names the company of fundCompanyInfo (1089, 1115) it was opened for.

#include <string>
#include <vector>

#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class FundationMenu : public WTSubMenuController {
  FND_CLASS(FundationMenu)

 public:
  struct Row {
    const char* title;
    const char* className;
    int64_t operation;
  };
  static const std::vector<Row>& rows();

  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

namespace WTFundPages {
// The stand-in form's line for the company record it is opened for.
std::string openFormLine(const fnd::Value& companyInfo);
}  // namespace WTFundPages

void registerFundPages(fnd::ClassRegistry& registry);

}  // namespace yrk
