/*
 * Builds the placeholder page from its class name, its title and one line on its purpose.
 */
#include "YRKSearchViewController.h"

namespace yrk {

YRKkeyPadViewController::YRKkeyPadViewController()
    : YRKPlaceholderPage("YRKkeyPadViewController", "搜索", "用股票代码键盘查找股票") {}

}  // namespace yrk
