#pragma once
// YRKHorizonSelfStockViewController: a quote list of the self-selected stocks (2955 list type
// 107, the quote columns of field type 33277) meant to be pushed when the device turns to
// landscape. It hides the navigation bar in landscape and pops itself, behind a screenshot of the
// window, when the device turns back to portrait. Its first column header opens a menu of four
// column sets ("自选行情", "自选DDE", "自选资金流", "编辑自选"; the last row drawn by the page); a
// choice is kept in curSelectIndex and becomes the first column's title, and asks nothing by
// itself. Nothing in the application opens it: the self-stock analysis page is the landscape list
// the home page shows.
//
// Orientation: isPortraitState is fixed when the page appears (the status bar's orientation then).
// A page that appeared in portrait keeps its navigation bar and does not turn. In landscape the
// page answers a pop with its own transition (pushAnimation, type 1); the platform's navigation
// controller takes no transition from its delegate, so the page runs it itself when it pops on
// the turn back. preferredInterfaceOrientationForPresentation keeps the base's answer: the page is
// pushed, never presented, and 7 names no orientation.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CustomPushAnimation.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonStockListViewController.h"

namespace yrk {

// (The page is a navigation-controller delegate through its base page.)
class YRKHorizonSelfStockViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKHorizonSelfStockViewController)

 public:
  static constexpr uint16_t kRequestListType = 107;
  static constexpr int64_t kFieldType = 33277;
  // The platform's navigation operations.
  static constexpr int64_t kOperationPop = 2;

  YRKHorizonSelfStockViewController() : YRKCommonStockListViewController(kRequestListType, kFieldType) {}
  ~YRKHorizonSelfStockViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  // --- Rotation
  bool shouldAutorotate() const override { return !isPortraitState_; }
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation) const override { return true; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask(7);
  }
  void willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;

  // --- Navigation transition: the page's own animation for a pop, none (the default) otherwise.
  std::shared_ptr<CustomPushAnimation> animationControllerForOperation(int64_t operation) const {
    return operation == kOperationPop ? pushAnimation_ : nullptr;
  }

  // --- Column-set menu
  void handleRootCellPressed(CMMatrixCellView& cell) override;
  bool popViewCellItemAtIndex(CMPopView& popView, int index) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;

  // --- Fields
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  int32_t curSelectIndex() const { return curSelectIndex_; }
  bool isPortraitState() const { return isPortraitState_; }
  const std::shared_ptr<ui::ImageView>& rotateView() const { return rotateView_; }
  const std::shared_ptr<CustomPushAnimation>& pushAnimation() const { return pushAnimation_; }
  const std::shared_ptr<CMPopView>& columnMenu() const { return menu_; }

 private:
  std::vector<std::string> titleArray_;
  int32_t curSelectIndex_ = 0;
  bool isPortraitState_ = false;
  std::shared_ptr<ui::ImageView> rotateView_;
  std::shared_ptr<CustomPushAnimation> pushAnimation_;
  void popWithOwnTransition(ui::NavigationController& nav);

  std::shared_ptr<CMPopView> menu_;
  // The navigation controller this page became the delegate of (landscape).
  std::weak_ptr<ui::NavigationController> delegatedNav_;
};

}  // namespace yrk
