#pragma once
// YRKWebPullRefresh: pull-to-refresh over a web view's content. It installs the logo strip
// (kind 2, hiding itself when idle) on the web view's scroll view, becomes that scroll view's
// delegate and passes it the scroll and end-of-drag events; a pull calls `reload`. The page
// that owns it ends the pull when its load finishes (end()).
//
// The page keeps the object (the scroll view holds its delegate weakly). Main thread.

#include <functional>
#include <memory>

#include "UIKit/ScrollView.h"
#include "YRKCommonWebView.h"

namespace yrk {

class YRKWebPullRefresh : public ui::ScrollViewDelegate {
 public:
  static constexpr uint64_t kStripKind = 2;

  static std::shared_ptr<YRKWebPullRefresh> install(YRKCommonWebView& webView, std::function<void()> reload);

  void end();

  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

 private:
  std::weak_ptr<ui::ScrollView> scrollView_;
};

}  // namespace yrk
