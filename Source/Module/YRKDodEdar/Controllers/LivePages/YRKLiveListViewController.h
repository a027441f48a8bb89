#pragma once
// YRKLiveListViewController: the rooms of one list address in the live grid; the live tab's
// "关注" page with the followed anchors' rooms ("/ytgzlist").
//
//  - Appearing: a logged-in user sees the grid and the page refreshes; a guest sees the login
//    prompt ("登录") and nothing is asked.
//  - Refresh: with no list on show (and an address) at once, otherwise only when more than 300
//    seconds passed since the last request (the virtual clock in tests).
//  - A request ends the pull strip's refreshing; a list replaces the one on show, a failure
//    leaves it. A reply without rooms shows the empty-list picture with
//    "您的关注静悄悄\n快去看直播".
//  - The login button runs the base page's login flow and pops the login page after it.
//  - The bar: the message-centre entry at the left, "关提醒" at the right.
// Main thread.

#include <memory>
#include <string>

#include "YRKLiveGridPage.h"

namespace ui {
class Button;
class View;
}  // namespace ui

namespace yrk {

class YRKLiveListViewController : public YRKLiveGridPage {
  FND_CLASS(YRKLiveListViewController)

 public:
  static constexpr char kEmptyText[] = "您的关注静悄悄\n快去看直播";

  const std::string& liveUrl() const { return liveUrl_; }
  void setLiveUrl(std::string url) { liveUrl_ = std::move(url); }

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshCurrentView();
  void fetchLiveListForUrl(const std::string& url);
  void handleLoginBtn();

  const std::shared_ptr<ui::View>& noLoginView() const { return noLoginView_; }
  const std::shared_ptr<ui::Button>& logbtn() const { return logbtn_; }

 protected:
  ui::ViewPtr makeNoDataContent(double width) override;
  void pulledToRefresh() override { fetchLiveListForUrl(liveUrl_); }

 private:
  std::string liveUrl_;
  std::shared_ptr<ui::View> noLoginView_;
  std::shared_ptr<ui::Button> logbtn_;
};

}  // namespace yrk
