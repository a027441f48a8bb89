#include "YrkCommonRedPointManage+Menu.h"

namespace yrk::YrkCommonRedPointManage_Menu {

namespace redpoint_menu_detail {
YrkCommonRedPointManage* installed = nullptr;
}  // namespace redpoint_menu_detail

YrkCommonRedPointManage& store() {
  return redpoint_menu_detail::installed ? *redpoint_menu_detail::installed : YrkCommonRedPointManage::sharedInstance();
}

void setStore(YrkCommonRedPointManage* s) { redpoint_menu_detail::installed = s; }

bool menuHasRedpoint(int64_t menuID) { return store().menuHasRedpoint(menuID); }

bool touchOnMenu(int64_t menuID) { return store().touchOnMenu(menuID); }

}  // namespace yrk::YrkCommonRedPointManage_Menu
