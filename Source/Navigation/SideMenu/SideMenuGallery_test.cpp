// Gallery pages of the side-menu containers: the window's container with its left menu open,
// and the general container showing its right menu, each over stand-ins of the root tab bar
// and the menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CMSideMenuController.h"
#include "SMSideMenuController.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SideMenuGallery_test {

using quillon::gallery::themeColor;

// A stand-in page in the theme's colours: a title and a few rows, so the slide shows which
// page is where.
class ThemedStandIn : public CMViewController {
  FND_CLASS(ThemedStandIn)

 public:
  ThemedStandIn(std::string title, uint64_t background, std::vector<std::string> rows, double left = 20)
      : title_(std::move(title)), background_(background), rows_(std::move(rows)), left_(left) {}
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle(title_);
    view()->setBackgroundColor(themeColor(background_));
    for (size_t i = 0; i < rows_.size(); ++i) {
      auto label = std::make_shared<ui::Label>(gfx::Rect{left_, 80 + 44.0 * i, 260, 28});
      label->setText(rows_[i]);
      label->setFont(gfx::Font::systemFont(i == 0 ? 20 : 16));
      label->setTextColor(themeColor(12));
      view()->addSubview(label);
    }
  }

 private:
  std::string title_;
  uint64_t background_;
  std::vector<std::string> rows_;
  double left_;
};

std::shared_ptr<ui::NavigationController> rootStandIn() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<ThemedStandIn>(
      "行情", 19, std::vector<std::string>{"沪深A股", "上证指数  3245.12", "深证成指  10432.77", "创业板指  2088.40"}));
}

// A menu's rows start where the root page leaves it uncovered.
ui::ViewControllerPtr menuStandIn(const std::string& title, double left = 20) {
  return CMViewController::create<ThemedStandIn>(title, 17,
                                                 std::vector<std::string>{title, "我的消息", "设置", "关于"}, left);
}

class OpenSMSideMenu : public SMSideMenuController {
 public:
  using SMSideMenuController::SMSideMenuController;
  void viewDidAppear(bool animated) override {
    SMSideMenuController::viewDidAppear(animated);
    showLeftController(false);
  }
};

class RightOpenCMSideMenu : public CMSideMenuController {
 public:
  using CMSideMenuController::CMSideMenuController;
  void viewDidAppear(bool animated) override {
    CMSideMenuController::viewDidAppear(animated);
    showRightController(false);
  }
};

ui::ViewControllerPtr sideMenuOpen() {
  return CMViewController::create<OpenSMSideMenu>(rootStandIn(), menuStandIn("左侧菜单"));
}

ui::ViewControllerPtr generalRightMenu() {
  auto container = CMViewController::create<RightOpenCMSideMenu>(rootStandIn());
  container->setLeftViewController(menuStandIn("左侧菜单"));
  container->setRightViewController(menuStandIn("右侧菜单", 90));
  return container;
}

QUILLON_GALLERY_PAGE(SideMenu, LeftMenuOpen, sideMenuOpen);
QUILLON_GALLERY_PAGE(SideMenu, GeneralRightMenuOpen, generalRightMenu);

}  // namespace SideMenuGallery_test
}  // namespace yrk
