/*
 * Runs the share panel of a window: slides it in over a dimming cover, arranges its channels and
 * turns a tapped button into a share, a reload, a copied link or an opened one. Taps travel from
 * onShareButtons to doShareAction, which settles the icon, and on to act, which does the work on
 * the stored content. doShareTouGu has to come first, because it builds the panel and act does
 * nothing without one. Deferred work holds the state weakly and lapses when the window's state is
 * gone.
 */
#include "UIWindow+YRKShareView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Foundation/Dispatch.h"
#include "Foundation/Reachability.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"
#include "CMBounceAnimation.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKURLSession.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace UIWindow_YRKShareView_detail {

// The window's share state rides on the window, so that it (and the panel it holds, which hears
// the share kits' answers) goes with the window.
constexpr char kShareKey[] = "yrk.windowShare";

// One cache serves the share states of all windows. It holds the bytes as downloaded, so each use
// decodes them again.
std::map<std::string, fnd::Bytes>& iconCache() {
  static std::map<std::string, fnd::Bytes> m;
  return m;
}

bool isHttp(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Slides `panel` from `from` to `to` (its layer's centre y) and leaves the model at the end.
void bouncePanel(ui::View& panel, double from, double to, int bounces) {
  panel.layer()->addAnimation(CMBounceAnimation::create("position.y", from, to, 0.5, bounces, 5), UIWindowShare::kAnimationKey);
  // The animation moves only what is presented; without this line the panel would return to its
  // old place when the slide ends.
  panel.layer()->setValueForKeyPath("position.y", to);
}

}  // namespace UIWindow_YRKShareView_detail

namespace UWS = UIWindow_YRKShareView_detail;

// The window must already be owned by a shared_ptr, or shared_from_this fails.
UIWindowShare::UIWindowShare(ui::Window& window) : window_(std::static_pointer_cast<ui::Window>(window.shared_from_this())) {}

std::shared_ptr<UIWindowShare> UIWindowShare::of(ui::Window& window) {
  if (auto kept = window.associatedValue(UWS::kShareKey).objectAs<UIWindowShare>()) return kept;
  auto share = std::shared_ptr<UIWindowShare>(new UIWindowShare(window));
  // The window owns the state and the state points back weakly; a strong pointer back would form a
  // cycle that keeps both alive.
  window.setAssociatedValue(UWS::kShareKey, fnd::Value(std::static_pointer_cast<fnd::Object>(share)));
  return share;
}

bool UIWindowShare::coverShown() const {
  auto window = window_.lock();
  auto cover = window ? window->viewWithTag(YRKLTUIUtil::kCoverViewTag) : nullptr;
  // The search by tag may answer the window itself, which must neither count as a cover nor be
  // removed as one. The answer comes from the view tree, not from a flag, so a cover taken away
  // elsewhere counts as gone.
  return cover && cover != window;
}

// The cover's presence picks the path: without one the panel slides up, with one only the cover
// goes. Both paths then rearrange the channels and replace the stored content and web view, so a
// later tap works with the latest call.
void UIWindowShare::doShareTouGu(const Content& content, const std::shared_ptr<ui::WebView>& webView,
                                 const std::string& kindStr) {
  auto window = window_.lock();
  if (!window) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  if (!shareView_) {
    // The panel starts with its top at the screen's bottom edge, at y = 568 on a 568-high screen,
    // and is reused by later calls.
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, screen.height, screen.width, YRKShareView::kHeight}, 3);
    shareView_->setDelegate(this);
    // The places are read before any mask has moved a channel. A missing channel stores 0, which
    // keeps the indices in step with the boxes array below.
    for (auto* box : {shareView_->wxFriend(), shareView_->wxZone(), shareView_->weibo(), shareView_->stockFriend()})
      laidOut_.push_back(box ? box->frame().origin.x : 0);
  }
  if (!shareView_->superview()) window->addSubview(shareView_);
  if (coverShown()) {
    window->viewWithTag(YRKLTUIUtil::kCoverViewTag)->removeFromSuperview();
  } else {
    playAnimationUp();
    auto cover = YRKLTUIUtil::coverViewWithFrame(window->bounds());
    cover->setAlpha(0);
    // The cover keeps this handler, so the handler holds the state weakly and does not prolong its
    // life.
    std::weak_ptr<UIWindowShare> weak = sharedAs<UIWindowShare>();
    ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                               if (auto self = weak.lock()) self->_handleTouch();
                             }));
    window->addSubview(cover);
    ui::View::animate(0.5, [cover] { cover->setAlpha(0.5); });
    // The cover was added after the panel and would otherwise lie over it and catch the taps meant
    // for its buttons.
    window->bringSubviewToFront(shareView_.get());
  }
  ui::View* boxes[] = {shareView_->wxFriend(), shareView_->wxZone(), shareView_->weibo(), shareView_->stockFriend()};
  if (!kindStr.empty()) {
    // Bit i belongs to boxes[i]. With "5" (1 + 4) the first and third channels show: if the first
    // is 60 wide, it sits at x = 10 and the third at 10 + 60 + 12 = 82. Text that is no number
    // reads as 0 and hides all the channels.
    const long mask = std::strtol(kindStr.c_str(), nullptr, 10);
    double x = 10;
    for (int i = 0; i < 4; ++i) {
      if (!boxes[i]) continue;
      boxes[i]->setHidden(true);
      if (mask & (1L << i)) {
        boxes[i]->setHidden(false);
        gfx::Rect f = boxes[i]->frame();
        f.origin.x = x;
        boxes[i]->setFrame(f);
        x += f.size.width + 12;
      }
    }
  } else {
    // The three channels at the places the panel laid them out (also after a narrower mask).
    for (int i = 0; i < 4; ++i) {
      if (!boxes[i]) continue;
      boxes[i]->setHidden(i == 3);
      gfx::Rect f = boxes[i]->frame();
      // laidOut_ is filled together with the panel, one entry for each place in boxes, so the
      // index is in range.
      f.origin.x = laidOut_[static_cast<size_t>(i)];
      boxes[i]->setFrame(f);
    }
  }
  content_ = content;
  webView_ = webView;
}

void UIWindowShare::playAnimationUp() {
  const double h = ui::Screen::main().bounds().height();
  const double half = YRKShareView::kHeight / 2;
  // The position is the panel's centre, hence the half height. On a 568-high screen with a
  // 316-high panel it runs from 568 + 158 = 726 to 568 - 316 + 158 = 410; the slide down takes the
  // same way back without bounces.
  if (shareView_) UWS::bouncePanel(*shareView_, h + half, h - YRKShareView::kHeight + half, 3);
}

void UIWindowShare::playAnimationDown() {
  const double h = ui::Screen::main().bounds().height();
  const double half = YRKShareView::kHeight / 2;
  if (shareView_) UWS::bouncePanel(*shareView_, h - YRKShareView::kHeight + half, h + half, 0);
}

// Only the cover leaves the window; the panel stays in it below the screen, ready for the next
// call.
void UIWindowShare::_handleTouch() {
  auto window = window_.lock();
  if (!window) return;
  playAnimationDown();
  if (coverShown()) window->viewWithTag(YRKLTUIUtil::kCoverViewTag)->removeFromSuperview();
}

void UIWindowShare::onShareButtons(ui::Button& button) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(1330);
  ui::ToastCenter::shared().clear();
  if (coverShown()) _handleTouch();
  // The tag is copied because the action runs after this call has returned, when the button
  // reference may no longer be valid.
  const int64_t tag = button.tag();
  std::weak_ptr<UIWindowShare> weak = sharedAs<UIWindowShare>();
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto self = weak.lock()) self->doShareAction(tag);
  });
}

// Finds the icon, then calls act: at once for the other channels, for a cached icon and for a link
// that is not http(s), otherwise after the download.
void UIWindowShare::doShareAction(int64_t tag) {
  // The copy lets the callback file the bytes under the link they came from, even if content_ has
  // been replaced since.
  const std::string icon = content_.iconUrl;
  if (tag != YRKShareView::kWXSession && tag != YRKShareView::kWXTimeline) {
    act(tag, gfx::Image());
    return;
  }
  auto& cache = UWS::iconCache();
  if (auto it = cache.find(icon); it != cache.end() && !it->second.empty()) {
    act(tag, gfx::Image::decode(it->second));
    return;
  }
  if (!UWS::isHttp(icon)) {
    act(tag, gfx::Image());
    return;
  }
  // The share waits for the icon; a failed download shares without one and caches nothing.
  YRKURLRequest request;
  request.url = icon;
  request.timeoutInterval = 15;
  std::weak_ptr<UIWindowShare> weak = sharedAs<UIWindowShare>();
  auto task = YRKURLSession::sharedSession()->dataTaskWithRequest(
      std::move(request), [weak, tag, icon](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                            std::optional<YRKURLError> error) {
        // The status must be 200 as well: the body of an error page would otherwise be cached and
        // decoded as the icon.
        const bool ok = data && !data->empty() && !error && response && response->statusCode == 200;
        fnd::Bytes bytes = ok ? *data : fnd::Bytes();
        // The cache and the panel belong to the main thread, so the result goes there before
        // either is touched.
        fnd::DispatchQueue::mainQueue().async([weak, tag, icon, bytes] {
          auto self = weak.lock();
          if (!self) return;
          if (!bytes.empty()) UWS::iconCache()[icon] = bytes;
          self->act(tag, bytes.empty() ? gfx::Image() : gfx::Image::decode(bytes));
        });
      });
  task->resume();
}

void UIWindowShare::act(int64_t tag, const gfx::Image& icon) {
  if (!shareView_) return;
  auto& counter = YRKCommonRequestModule::sharedInstance();
  const Content& c = content_;
  switch (tag) {
    case YRKShareView::kWXSession:
      counter.addOperationItemCode(1331, c.shareId);
      shareView_->shareByWXSessionWeb(icon, c.text, c.title, c.contentUrl);
      break;
    case YRKShareView::kWXTimeline:
      counter.addOperationItemCode(1332, c.shareId);
      shareView_->shareByWX1(icon, c.text, c.title, c.contentUrl);
      break;
    case YRKShareView::kWeibo:
      // Counted before the network check, so a tap made offline is recorded too.
      counter.addOperationItemCode(1333, c.shareId);
      if (YRKWebPageServices::shared().isNetworkReachable())
        shareView_->shareByWeiboWithText(c.title + " " + c.contentUrl);
      else
        ui::ToastCenter::shared().show("无网络链接，请检查网络");
      break;
    case YRKShareView::kCancel: _handleTouch(); break;
    case YRKShareView::kRefresh:
      // The article's view is held weakly; once it is gone the button does nothing.
      if (auto web = webView_.lock()) web->reload();
      break;
    case YRKShareView::kRelated:
      if (!c.contentUrl.empty() && UWS::isHttp(c.contentUrl))
        YRKWebPageServices::shared().openUrlWithNativeBrowser(c.contentUrl);
      break;
    case YRKShareView::kFontOrLink:
      // Copying accepts any link that is not empty, while opening one above demands http(s).
      if (!c.contentUrl.empty()) {
        ui::Pasteboard::generalPasteboard().setString(c.contentUrl);
        ui::ToastCenter::shared().show("复制链接成功");
      }
      break;
    default: break;
  }
}

}  // namespace yrk
