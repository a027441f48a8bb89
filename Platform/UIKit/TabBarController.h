#pragma once
// ui::TabBarController: pages side by side behind a tab bar, as the platform's.
//
//  - setViewControllers makes the pages children (their tabBarItem names the tabs); the selected
//    page's view fills the area above the bar. The selection stays when still in range, else 0.
//  - setSelectedIndex switches without asking the delegate; when the controller is shown:
//    old willDisappear, new willAppear, old didDisappear, new didAppear (no animation).
//  - A tap on a tab asks delegate shouldSelectViewController (default yes), switches and tells
//    didSelectViewController (also for the tab already selected; a navigation controller on the
//    selected tab then pops to its root, animated).

#include <memory>
#include <vector>

#include "UIKit/TabBar.h"
#include "UIKit/ViewController.h"

namespace ui {

class TabBarController;

class TabBarControllerDelegate {
 public:
  virtual ~TabBarControllerDelegate() = default;
  virtual bool shouldSelectViewController(TabBarController& tab, ViewController& vc) { return true; }
  virtual void didSelectViewController(TabBarController& tab, ViewController& vc) {}
};

class TabBarController : public ViewController {
  FND_CLASS(TabBarController)

 public:
  TabBarController() = default;

  const std::vector<ViewControllerPtr>& viewControllers() const { return pages_; }
  void setViewControllers(std::vector<ViewControllerPtr> vcs);
  int64_t selectedIndex() const { return selected_; }
  // Out of range: ignored (reported).
  void setSelectedIndex(int64_t index);
  ViewControllerPtr selectedViewController() const;
  void setSelectedViewController(const ViewControllerPtr& vc);

  const std::shared_ptr<TabBar>& tabBar();
  void setDelegate(TabBarControllerDelegate* d) { delegate_ = d; }
  TabBarControllerDelegate* delegate() const { return delegate_; }

  void loadView() override;
  std::vector<ViewControllerPtr> appearanceChildren() const override;
  void viewWillAppear(bool animated) override;

 private:
  void userSelected(int64_t index);
  void placeSelected();
  void refreshBar();

  std::vector<ViewControllerPtr> pages_;
  int64_t selected_ = -1;
  std::shared_ptr<TabBar> bar_;
  TabBarControllerDelegate* delegate_ = nullptr;
};

}  // namespace ui
