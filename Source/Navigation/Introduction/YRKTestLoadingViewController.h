#pragma once
// YRKTestLoadingViewController: a developer page that shows the logo pull-to-refresh strip
// (type 2) on an empty scroll view. Pulling it down and letting go starts the strip's loading;
// the page ends it 2 seconds later on the main queue, as a request answered then would. Title
// "test"; the back, refresh and search items are there for their looks and do nothing. No menu
// opens it: it is made by class name (registerTestLoadingPage). Main thread only.

#include <memory>

#include "Foundation/ClassRegistry.h"
#include "UIKit/ScrollView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKTestLoadingViewController : public YRKStockBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public ui::ScrollViewDelegate {
  FND_CLASS(YRKTestLoadingViewController)

 public:
  static constexpr double kRefreshSeconds = 2;
  static constexpr char kTitle[] = "test";

  void loadUIData() override;

  const std::shared_ptr<ui::ScrollView>& bodyView() const { return bodyView_; }

  // --- navigation items: shown, but a developer page has nothing for them to do
  void handleNaviBack(const Sender&) override {}
  void handleRefreshBtnPressed(const Sender&) override {}
  void handleSearchBtnPressed(const Sender&) override {}

  // --- scroll view delegate: the strip follows the pull
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override;

 private:
  std::shared_ptr<ui::ScrollView> bodyView_;
};

// Makes the page known by its class name.
void registerTestLoadingPage(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
