#include "YRKSearchViewController.h"

#include "ThemeAddition.h"
#include "UIKit/View.h"

namespace yrk {

void YRKSearchViewController::loadUIData() {
  CMViewController::loadUIData();
  setTitle(searchType_ == kSearchPeople ? "找人" : "搜索");
  ThemeAddition::setThemeBackgroundColor(view(), 19);
}

void YRKkeyPadViewController::loadUIData() {
  CMViewController::loadUIData();
  setTitle("搜索");
  ThemeAddition::setThemeBackgroundColor(view(), 19);
}

void YRKSelfStockEditViewController::loadUIData() {
  CMViewController::loadUIData();
  setTitle("编辑自选");
  ThemeAddition::setThemeBackgroundColor(view(), 19);
}

}  // namespace yrk
