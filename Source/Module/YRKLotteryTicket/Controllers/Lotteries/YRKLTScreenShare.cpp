/*
 * Keeps one share panel alive for a page and moves it between hidden and shown over the window.
 * The cover is not held in a member: it is found by its tag, so show and hide have to agree on
 * that tag. A panel button comes back through onShareButtons, which closes the panel first and
 * leaves the sharing to doShareAction on a later main-queue turn. That step works through the
 * hidden panel, so the panel object has to outlive its closing.
 */
#include "YRKLTScreenShare.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Reachability.h"
#include "UIKit/Button.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTScreenShare_detail {
constexpr double kPanelHeight = 187;
}  // namespace YRKLTScreenShare_detail

// Objects have to be held by a shared_ptr because show and onShareButtons take weak references to
// them; the private constructor also rules out make_shared here.
std::shared_ptr<YRKLTScreenShare> YRKLTScreenShare::create(std::function<std::string()> weiboText,
                                                           std::string linkSetting) {
  return std::shared_ptr<YRKLTScreenShare>(new YRKLTScreenShare(std::move(weiboText), std::move(linkSetting)));
}

YRKLTScreenShare::YRKLTScreenShare(std::function<std::string()> weiboText, std::string linkSetting)
    : weiboText_(std::move(weiboText)), linkSetting_(std::move(linkSetting)) {}

// After hide the panel is still attached to its window, so having a superview is not enough to
// count as shown.
bool YRKLTScreenShare::isShown() const { return shareView_ && shareView_->superview() && !shareView_->isHidden(); }

void YRKLTScreenShare::show(ui::Window& window) {
  const gfx::Rect screen = window.bounds();
  if (!shareView_) {
    const double h = YRKLTScreenShare_detail::kPanelHeight;
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, screen.height() - h, screen.width(), h}, 0);
    shareView_->setDelegate(this);
    // The lottery shares to WeChat and Weibo only: the stock friends' channel would do nothing.
    if (auto friends = shareView_->stockFriend()) friends->setHidden(true);
    shareView_->setHidden(true);
  }
  if (!shareView_->superview()) window.addSubview(shareView_);
  shareView_->setHidden(false);
  // Looking the tag up first keeps a second show from stacking another cover, which hide would
  // leave behind, as it removes one.
  if (!window.viewWithTag(YRKLTUIUtil::kCoverViewTag)) {
    auto cover = YRKLTUIUtil::coverViewWithFrame(screen);
    std::weak_ptr<YRKLTScreenShare> weak = sharedAs<YRKLTScreenShare>();
    ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) self->hide();
    }));
    window.addSubview(cover);
  }
  // A new cover is added after the panel and would otherwise lie on top of it and take its taps.
  window.bringSubviewToFront(shareView_.get());
}

void YRKLTScreenShare::toggle(ui::Window& window) {
  if (isShown()) {
    hide();
    return;
  }
  show(window);
}

void YRKLTScreenShare::hide() {
  if (!shareView_ || shareView_->isHidden()) return;
  shareView_->setHidden(true);
  // The window is reached through the panel, which works because hiding leaves it attached.
  if (auto window = shareView_->window())
    if (auto cover = window->viewWithTag(YRKLTUIUtil::kCoverViewTag)) cover->removeFromSuperview();
}

void YRKLTScreenShare::onShareButtons(ui::Button& button) {
  ui::ToastCenter::shared().clear();
  hide();
  // The tag is copied out because the button reference may no longer be valid when the queued
  // block runs.
  const int64_t tag = button.tag();
  std::weak_ptr<YRKLTScreenShare> weak = sharedAs<YRKLTScreenShare>();
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto self = weak.lock()) self->doShareAction(tag);
  });
}

void YRKLTScreenShare::doShareAction(int64_t tag) {
  if (!shareView_) return;
  switch (tag) {
    case YRKShareView::kWeibo: {
      const std::string host = YRKConfiguredSetting("ReachabilityHost").stringValue();
      if (!fnd::Reachability::reachabilityWithHostName(host)->isReachable()) {
        ui::ToastCenter::shared().show("无网络链接，请检查网络");
        return;
      }
      // Calling an empty std::function would throw, so a missing callback gives an empty text and
      // the post becomes a space followed by the link.
      const std::string text = weiboText_ ? weiboText_() : std::string();
      const std::string link = YRKConfiguredSetting(linkSetting_).stringValue();
      shareView_->shareByWeiboWithTextImage(fnd::format("%@ %@", text, link), YRKShareView::imageViewFromFullScreen());
      break;
    }
    case YRKShareView::kWXTimeline: shareView_->shareByWXTimeline(YRKShareView::imageViewFromFullScreen()); break;
    case YRKShareView::kWXSession: shareView_->shareByWXSession(YRKShareView::imageViewFromFullScreen()); break;
    default: break;
  }
}

void YRKLTScreenShare::finishedByWeiXin(const std::string& message) { ui::ToastCenter::shared().show(message, 3); }

}  // namespace yrk
