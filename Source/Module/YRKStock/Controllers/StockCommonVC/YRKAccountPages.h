#pragma once
// Registration of the account pages by class name (the in-app browser opens "/UserCenter/"
// addresses in "YRKPersonalCenterViewController", the page jumps and the left menus make pages
// by name), and the maker of the default login page the project context hands out.

#include "UIKit/ViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerAccountPages(fnd::ClassRegistry& registry);
// A new default login page (YRKNewLoginViewController).
ui::ViewControllerPtr makeDefaultLoginPage();

}  // namespace yrk
