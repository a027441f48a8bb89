#pragma once
// YRKShareGalleryViewController ("面板样例"): the share panels that no page of the application
// hosts yet, each shown on a sample, so they can be looked at and tried in the running program.
// Reached from the about page (a long press on its version). Rows:
//   "社区帖子分享"  the community post share panel (YRKTransactionShareView) for a sample post,
//                   toggled on the window as a post page would;
//   "直播分享面板"  the live rooms' share panel (YRKHotShareView), full width and 130 high at the
//                   bottom of the page; a tap on a channel or on the row again closes it.
// Main thread.

#include <memory>

#include "UIKit/TableView.h"
#include "YRKShareView.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKHotShareView;
class YRKTransactionListItem;
class YRKTransactionShareView;

class YRKShareGalleryViewController : public YRKStockBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public YRKShareViewDelegate {
  FND_CLASS(YRKShareGalleryViewController)

 public:
  static constexpr const char* kTransactionRow = "社区帖子分享";
  static constexpr const char* kHotRow = "直播分享面板";

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;

  void showTransactionShare();
  void toggleHotShare();
  const std::shared_ptr<YRKTransactionShareView>& transactionShareView() const { return transactionShare_; }
  const std::shared_ptr<YRKHotShareView>& hotShareView() const { return hotShare_; }
  const std::shared_ptr<YRKTransactionListItem>& samplePost() const { return post_; }

  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  void onShareButtons(ui::Button& button) override;

 private:
  std::shared_ptr<ui::TableView> list_;
  std::shared_ptr<YRKTransactionListItem> post_;
  std::shared_ptr<YRKTransactionShareView> transactionShare_;
  std::shared_ptr<YRKHotShareView> hotShare_;
};

void registerShareGalleryPage(fnd::ClassRegistry& registry);

}  // namespace yrk
