#include "YRKSearchViewController.h"

namespace yrk {

YRKSearchViewController::YRKSearchViewController()
    : YRKPlaceholderPage("YRKSearchViewController", "搜索", "按代码、拼音或名称查找股票与用户") {}

void YRKSearchViewController::loadUIData() {
  setTitle(searchType_ == kSearchPeople ? "找人" : "搜索");
  YRKPlaceholderPage::loadUIData();
}

YRKSelfStockEditViewController::YRKSelfStockEditViewController()
    : YRKPlaceholderPage("YRKSelfStockEditViewController", "编辑自选", "自选股的排序、置顶与删除") {}

}  // namespace yrk
