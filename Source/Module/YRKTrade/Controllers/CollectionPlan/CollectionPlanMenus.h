#pragma once
// The collection-plan menu and the OTC menu, list menus opened from the trade home ("集合计划",
// "理财产品") and from the affiliated broker's menus. Each keeps a title its opener gave, else
// takes its own ("集合计划", "券商理财"); a tapped row opens the page of its title from the menu's
// dispatch table, handing the page its list or entrust type, and pushes it animated. A title the
// table does not know, or a row past the end, opens nothing. The OTC table also knows titles its
// rows do not carry ("OTC申购", "OTC赎回", "当日成交查询"); its row "OTC撤单" (1305) offers the
// cancellable orders at all. The collection-plan menu lists the
// conversion ("集合计划转换") after the dividend setting, so that its page is offered at all.
//
// registerCollectionPlanPages: the pages of this folder.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// One row of a menu's dispatch table: the page opened and the value it is given ("" none).
struct ProductMenuEntry {
  const char* title;
  const char* className;
  const char* setter;  // "listType", "entrustType" or ""
  int64_t number;
};

class CollectionPlanMenu : public WTSubMenuController {
  FND_CLASS(CollectionPlanMenu)

 public:
  static constexpr char kDefaultTitle[] = "集合计划";
  static const std::vector<std::string>& rows();
  static const std::vector<ProductMenuEntry>& dispatch();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

class OTCMenu : public WTSubMenuController {
  FND_CLASS(OTCMenu)

 public:
  static constexpr char kDefaultTitle[] = "券商理财";
  static const std::vector<std::string>& rows();
  static const std::vector<ProductMenuEntry>& dispatch();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

void registerCollectionPlanPages(fnd::ClassRegistry& registry);

}  // namespace yrk
