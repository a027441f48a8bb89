#include "YRKSearchViewController.h"

namespace yrk {

YRKSearchViewController::YRKSearchViewController()
    : YRKPlaceholderPage("YRKSearchViewController", "搜索", "按代码、拼音或名称查找股票与用户") {}

void YRKSearchViewController::loadUIData() {
  setTitle(searchType_ == kSearchPeople ? "找人" : "搜索");
  YRKPlaceholderPage::loadUIData();
}

YRKkeyPadViewController::YRKkeyPadViewController()
    : YRKPlaceholderPage("YRKkeyPadViewController", "搜索", "用股票代码键盘查找股票") {}

YRKSelfStockEditViewController::YRKSelfStockEditViewController()
    : YRKPlaceholderPage("YRKSelfStockEditViewController", "编辑自选", "自选股的排序、置顶与删除") {}

}  // namespace yrk
