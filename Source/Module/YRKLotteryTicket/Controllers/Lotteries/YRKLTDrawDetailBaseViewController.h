#pragma once
// YRKLTDrawDetailBaseViewController: what the draw detail pages (a number game's issue, a pools
// issue) share: the back button that pops the page, the "分享" bar button (tag 99999) toggling
// the share panel of YRKLTScreenShare over the window (a Weibo share sends kShareText and the
// lottery site's link, setting "LotteryWebServer"), a bet page presented in a navigation
// controller of its own, and work handed to the main thread from the reply queue. After a
// memory warning the share panel and the loading indicator go; the page builds them again.

#include <functional>
#include <memory>
#include <string>

#include "UIKit/TableView.h"
#include "YRKLTScreenShare.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTDrawDetailBaseViewController : public YRKLotteryBaseViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
  FND_CLASS(YRKLTDrawDetailBaseViewController)

 public:
  static constexpr int64_t kShareButtonTag = 99999;
  static constexpr char kShareText[] =
      "云澄彩票——中国最具影响力的专业购彩平台，27个彩种、16种过滤工具、专业数据分析，助您收获500万，快来试试运气吧!";

  void backAction();
  void barButtonAction(ui::Control& button);
  void handleTouch();
  std::shared_ptr<YRKShareView> shareView() const { return share_ ? share_->shareView() : nullptr; }
  const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }

  void receiveLowMemoryWarning() override;

 protected:
  // The back button and the share button (with `identifier`) on the navigation bar.
  void addNavigationButtons(const std::string& shareIdentifier);
  // `page` in a navigation controller of its own, presented over this page's stack.
  void presentInOwnNavigation(const std::shared_ptr<ui::ViewController>& page);
  void onMain(std::function<void()> work);

 private:
  std::shared_ptr<ui::Button> shareButton_;
  std::shared_ptr<YRKLTScreenShare> share_;
};

}  // namespace yrk
