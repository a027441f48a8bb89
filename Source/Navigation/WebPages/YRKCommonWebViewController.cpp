/*
 * Shows web content in a pushed screen and drives the bar buttons, progress display, right-hand
 * menu and share panel around it. redirectWithUrl offers an address to the redirection first and
 * pushes a page only when that declines. loadUIData then builds the web view and starts the first
 * load, and loads by address pass through loadUrl, which attaches the headers and the origin that
 * the redirection judges by. The web view reports back through the delegate methods, which update
 * title, indicators and close button. webView_ is null until loadUIData has run, so methods
 * callable earlier test it.
 */
#include "YRKCommonWebViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Graphics/TextLayout.h"
#include "UIKit/NavigationBar.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Url.h"
#include "JSONFormatFunc.h"
#include "NSString+URL.h"
#include "ThemeAddition.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/URLCache.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKShareView.h"
#include "YRKWebPageServices.h"
#include "YRKWebPullRefresh.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKCommonWebViewController_detail {

constexpr double kProgressFade = 0.27;

// Acts on the cache shared by the whole application, not just this page. The capacities stay at
// zero afterwards, since nothing here raises them again.
void emptySharedURLCache() {
  auto& cache = ui::URLCache::shared();
  cache.removeAllCachedResponses();
  cache.setDiskCapacity(0);
  cache.setMemoryCapacity(0);
}

void setNetworkIndicator(bool on) { ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(on); }

// A JSON array of objects each with a text "label" and a text "link"; none otherwise.
std::optional<fnd::Value> menuEntries(const std::string& json) {
  const fnd::Value parsed = JSONFormatFunc::jsonObjectFromString(json);
  if (!parsed.isArray()) return std::nullopt;
  // One bad entry refuses the whole list, so later code can read "label" and "link" without
  // checking. An empty array passes and comes back as an empty list, which is distinct from a
  // refusal.
  for (size_t i = 0; i < parsed.count(); ++i) {
    const fnd::Value entry = parsed[i];
    if (!entry.isDictionary() || !entry["label"].isString() || !entry["link"].isString()) return std::nullopt;
  }
  return parsed;
}

}  // namespace YRKCommonWebViewController_detail

namespace wcd = YRKCommonWebViewController_detail;

YRKCommonWebViewController::YRKCommonWebViewController(std::string url) : baseUrl_(std::move(url)) {}

YRKCommonWebViewController::~YRKCommonWebViewController() {
  // The web view is shared and may outlive the page, so it is emptied explicitly. Weak references
  // to the page no longer lock at this point, so events of that last empty load cannot reach a
  // half-destroyed object.
  if (webView_) webView_->cleanForDealloc();
}

void YRKCommonWebViewController::init() {
  // The default title first: a page built on this one names itself in its initExtendedData,
  // which the base's init runs.
  if (!isInitialised()) setTitle(kDefaultTitle);
  YRKStockBaseViewController::init();
}

YRKCommonWebViewPtr YRKCommonWebViewController::resolverWebView() {
  // Built on the first call and kept until the process ends. All redirect checks share this one
  // view, so its yrkReq is just the address checked last.
  static YRKCommonWebViewPtr resolver = [] {
    auto view = YRKCommonWebView::create();
    view->setTag(kYRKResolverWebViewTag);
    return view;
  }();
  return resolver;
}

std::shared_ptr<YRKCommonWebViewController> YRKCommonWebViewController::redirectWithUrl(const std::string& url) {
  return redirectWithUrlUsing(url, [](const std::string& u) {
    return CMViewController::create<YRKCommonWebViewController>(u);
  });
}

// A null result does not mean that nothing was pushed. It is returned when the redirection took
// the address, but also when the personal centre page was pushed and is not a
// YRKCommonWebViewController, because the cast then fails. When personalCenterPage gives no page,
// a "/UserCenter/" address falls through to an ordinary page from make.
std::shared_ptr<YRKCommonWebViewController> YRKCommonWebViewController::redirectWithUrlUsing(
    const std::string& url, const std::function<std::shared_ptr<YRKCommonWebViewController>(const std::string&)>& make) {
  auto resolver = resolverWebView();
  resolver->setYrkReq(YRKWebReq(url));
  auto& services = YRKWebPageServices::shared();
  if (services.resolveRedirectUrl(url, resolver.get())) return nullptr;
  if (url.find("/UserCenter/") != std::string::npos) {
    if (auto center = services.personalCenterPage(url)) {
      services.pushPage(center);
      return std::dynamic_pointer_cast<YRKCommonWebViewController>(center);
    }
  }
  auto page = make(url);
  services.pushPage(page);
  return page;
}

void YRKCommonWebViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  customTitleView();  // the bar shows the title through it, so later page titles show too
  auto self = sharedAs<YRKCommonWebViewController>();
  if (hasBackBtn_) CNI::setBackBtn(*this);
  if (hasShareBtn_) CNI::setShareMoreBtnItem(*this);
  if (hasCloseBtn_) _setCloseButtonView();

  webView_ = YRKCommonWebView::create(view()->bounds());
  // Has to precede the first load below, otherwise a page from an outside address would start with
  // the bridge still present.
  if (!bridgeEnabled_) webView_->setBridgeEnabled(false);
  webView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  webView_->setUseCache(useCache_);
  // Set before reloadWebView, so that the page hears the events of its first load. The view holds
  // its delegate weakly, so this makes no ownership cycle.
  webView_->setDelegate(self);
  webView_->setMultipleTouchEnabled(true);
  webView_->setScalesPageToFit(true);
  view()->addSubview(webView_);
  // The bar is added after the web view and so lies on top of it. It excludes the busy display:
  // with both flags on, only the bar is made, and hud_ stays null.
  if (hasProgressBar_) {
    progressImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 0, 2});
    progressImageView_->setBackgroundColor(gfx::Color::fromRGB(29, 179, 255));
    view()->addSubview(progressImageView_);
  } else if (showBusyHud_) {
    hud_ = std::make_shared<ui::ProgressHUD>(webView_->bounds());
    hud_->setLabelText("正在加载...");
    webView_->addSubview(hud_);
  }
  // The view clears this flag when a load finishes, so it covers the first load and has to be set
  // before it.
  webView_->setRedirectFlag(true);
  reloadWebView();
  CNI::setRefreshBtnItem(*this);
  if (hasPullToRefresh_) {
    // The page owns the web view and pullRefresh_, so a strong capture in the callback would keep
    // the page alive through its own members.
    std::weak_ptr<YRKCommonWebViewController> weak = self;
    pullRefresh_ = YRKWebPullRefresh::install(*webView_, [weak] {
      if (auto page = weak.lock()) page->reloadWebView();
    });
  }
}

void YRKCommonWebViewController::_setCloseButtonView() {
  // The 38-point width is the label's left edge plus its width, 5 + 33, with the separator at the
  // left edge.
  leftCloseView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, 38, 44});
  leftCloseView_->setBackgroundColor(gfx::Color::clear());
  auto separator = std::make_shared<ui::ImageView>(gfx::Rect{0, 13, 1, 18});
  separator->setImage(YRKWebPagesArtwork::shareSeparator());
  leftCloseView_->addSubview(separator);
  auto label = std::make_shared<ui::Label>(gfx::Rect{5, 0, 33, 44});
  label->setText("关闭");
  label->setTextColor(gfx::Color::white());
  label->setFont(gfx::Font::boldSystemFont(14));
  leftCloseView_->addSubview(label);
  std::weak_ptr<YRKCommonWebViewController> weak = sharedAs<YRKCommonWebViewController>();
  ui::addGestureRecognizer(*leftCloseView_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto page = weak.lock()) page->closeViewClcik();
                           }));
  // Stays hidden until a load finishes with history to go back to; before that the back button
  // already leaves the page.
  leftCloseView_->setHidden(true);
  // Appends to the items already in the bar, which is why loadUIData sets the back button before
  // calling this.
  auto items = CNI::leftBarButtonItems(*this);
  items.push_back(std::make_shared<ui::BarButtonItem>(leftCloseView_));
  CNI::setLeftBarButtonItems(*this, items);
}

void YRKCommonWebViewController::loadUrl(const std::string& url) { loadUrl(url, originPage_); }

// forPage decides whose load this is. No value makes it the application's own; any value, even an
// empty string, makes it a web page's load, and the empty one stands for a page of unknown
// address. Passing "" where none is meant therefore changes how the redirection judges the link.
void YRKCommonWebViewController::loadUrl(const std::string& url, const std::optional<std::string>& forPage) {
  if (url.empty()) {
    CMLOG(CMLogLevelInfo, "Invalid URL:%@", url);
    return;
  }
  if (!webView_) return;
  // The record and headersForUrl get the address as given; only the request carries the encoded
  // form.
  webView_->setYrkReq(YRKWebReq(url));
  const std::string address = useEncode_ ? NSString_URL::URLYRKEncodedString(url) : url;
  if (!ui::Application::sharedApplication().isNetworkActivityIndicatorVisible()) wcd::setNetworkIndicator(true);
  ui::URLRequest request = forPage ? YRKCommonWebView::requestForPage(address, *forPage) : ui::URLRequest();
  // Only the address and headers are overwritten here, so the origin set by requestForPage
  // survives. Assigning a fresh request instead would turn a page's link into the application's
  // own load.
  request.url = address;
  request.headers = headersForUrl(url);
  webView_->loadRequest(request);
}

// Goes back to the page's starting address, not to where the user has browsed: after following a
// link from A to B, this loads A again. handleRefreshBtnPressed instead reloads the document on
// show.
void YRKCommonWebViewController::reloadWebView() { loadUrl(baseUrl_.empty() ? getInitialUrl() : baseUrl_); }

void YRKCommonWebViewController::closeViewClcik() {
  if (auto nav = navigationController()) nav->popViewController(true);
}

void YRKCommonWebViewController::refreshData(const fnd::Value& info) {
  if (info.isDictionary() && info.boolFor("forceRefresh")) reloadWebView();
}

void YRKCommonWebViewController::cleanData() {
  wcd::emptySharedURLCache();
  wcd::setNetworkIndicator(true);
  if (webView_) webView_->loadSuperRequest(ui::URLRequest());
}

void YRKCommonWebViewController::handleNaviBack(const Sender& sender) {
  // Back walks the web history first and leaves the screen only when there is none. A home page
  // leaves at once, even with history.
  if (!webView_ || !webView_->canGoBack() || isHomePage()) {
    bindNavigationPage(this);
    CustomNavigationItemHandlers::handleNaviBack(sender);
    return;
  }
  webView_->goBack();
}

void YRKCommonWebViewController::handleRefreshBtnPressed(const Sender& sender) {
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  if (webView_) webView_->reload();
}

// ---- Right-hand menu ----

void YRKCommonWebViewController::handleInvokerJSON(const std::string& json) {
  CMLOG(CMLogLevelDebug, "%@", json);
  // Checked before any field changes, so a refused menu leaves the previous entries, origin and
  // button in place.
  auto entries = wcd::menuEntries(json);
  if (!entries) {
    CMLOG(CMLogLevelWarn, "right-hand menu refused: not a list of label and link entries");
    return;
  }
  dropCfg_ = *entries;
  // Recorded now because the links are loaded on a later tap, when the bridge call is over and
  // bridgeCallerUrl() is empty again. The calling document may be an embedded frame, so its
  // address is preferred to that of the committed page.
  menuOriginPage_ = !webView_ ? std::string() : webView_->bridgeCallerUrl().value_or(webView_->committedRequest().url);
  if (dropCfg_.count() == 0) return;
  std::weak_ptr<YRKCommonWebViewController> weak = sharedAs<YRKCommonWebViewController>();
  if (dropCfg_.count() == 1) {
    dropBtn_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 60, 40});
    dropBtn_->setTitle(dropCfg_[0].stringFor("label"));
    dropBtn_->titleLabel()->setFont(gfx::Font::systemFont(14));
    ThemeAddition::setThemeTitleColor(dropBtn_, CNI::kItemColorID);
  } else {
    dropBtn_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 40});
    dropBtn_->setImage(YRKWebPagesArtwork::moreButton(false));
    dropBtn_->setImage(YRKWebPagesArtwork::moreButton(true), ui::ControlState::Highlighted);
  }
  dropBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleDropBtns();
      },
      ui::ControlEvents::TouchUpInside);
  CNI::setRightBarButtonItems(*this, {std::make_shared<ui::BarButtonItem>(dropBtn_)});
}

void YRKCommonWebViewController::handleDropBtns() {
  // A single entry loads directly, as its label is already the button's title; two or more open a
  // list. Both ways pass menuOriginPage_, so the link is judged as one from the page that supplied
  // the menu.
  if (dropCfg_.count() == 1) {
    loadUrl(dropCfg_[0].stringFor("link"), menuOriginPage_);
    return;
  }
  if (dropCfg_.count() < 2) return;
  std::vector<std::string> labels;
  for (size_t i = 0; i < dropCfg_.count(); ++i) labels.push_back(dropCfg_[i].stringFor("label"));
  auto pop = std::make_shared<KVTPopView>(gfx::Rect{}, 100, 40, labels, 1, static_cast<int>(labels.size()), dropBtn_);
  pop->setDirection(2);
  pop->setTag(CNI::kPopViewTag);
  pop->setDelegate(this);
  pop->show();
}

void YRKCommonWebViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  // The page can replace dropCfg_ while the list is open, so the row is checked against the
  // current entries. The sign is tested first because a negative index would turn into a huge
  // size_t.
  if (index >= 0 && static_cast<size_t>(index) < dropCfg_.count())
    loadUrl(dropCfg_[index].stringFor("link"), menuOriginPage_);
}

// ---- Share panel ----

void YRKCommonWebViewController::removeCover() {
  // The search by tag can return the window itself, which must not be removed.
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto cover = window->viewWithTag(YRKLTUIUtil::kCoverViewTag); cover && cover != window) cover->removeFromSuperview();
}

void YRKCommonWebViewController::handleShareMoreBtnPressed(const Sender&) {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  const gfx::Rect screen = ui::Screen::main().bounds();
  std::weak_ptr<YRKCommonWebViewController> weak = sharedAs<YRKCommonWebViewController>();
  if (!shareView_) {
    shareView_ = std::make_shared<YRKShareView>(
        gfx::Rect{0, screen.size.height - YRKShareView::kHeight, screen.size.width, YRKShareView::kHeight}, 3,
        [weak](int64_t tag) {
          if (auto page = weak.lock()) page->onShareButtons(tag);
        });
    shareView_->setHidden(true);
  }
  if (!shareView_->superview()) window->addSubview(shareView_);
  // A toggle: the panel is created hidden, so the first press shows it, and the next one hides it
  // and takes the cover away.
  shareView_->setHidden(!shareView_->isHidden());
  if (shareView_->isHidden()) {
    removeCover();
    return;
  }
  auto cover = YRKLTUIUtil::coverViewWithFrame(window->bounds());
  ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto page = weak.lock()) page->_handleTouch();
                           }));
  window->addSubview(cover);
  // The cover was added last and lies over the panel; without this step it would catch the taps
  // meant for the share buttons.
  window->bringSubviewToFront(shareView_.get());
}

void YRKCommonWebViewController::_handleTouch() {
  if (shareView_ && !shareView_->isHidden()) {
    shareView_->setHidden(true);
    removeCover();
  }
}

void YRKCommonWebViewController::onShareButtons(int64_t tag) {
  ui::ToastCenter::shared().clear();
  if (shareView_) shareView_->setHidden(!shareView_->isHidden());
  removeCover();
  std::weak_ptr<YRKCommonWebViewController> weak = sharedAs<YRKCommonWebViewController>();
  // The action waits for a later turn of the main queue, so the panel is put away before the page
  // script and share calls run. The page may be gone by then, hence the weak reference.
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto page = weak.lock()) page->doShareAction(tag);
  });
}

std::string YRKCommonWebViewController::shareAddress() {
  // Asks the document itself, so the shared address follows the user's browsing. The mark is added
  // only where a query already exists: "a.html?id=3" becomes "a.html?id=3&shareNews=1", while
  // "a.html" stays as it is.
  std::string address = webView_ ? webView_->evaluateJavaScript("location.href") : std::string();
  if (address.find("html?") != std::string::npos) address += "&shareNews=1";
  return address;
}

void YRKCommonWebViewController::doShareAction(int64_t tag) {
  auto& services = YRKWebPageServices::shared();
  const std::string pageTitle = title();
  const std::string address = shareAddress();
  const gfx::Image picture = YRKWebPagesArtwork::shareImage("share_logo.png");
  switch (tag) {
    case kShareToChat: services.shareToWXSession(picture, pageTitle, pageTitle, address); break;
    case kShareToMoments: services.shareToWX1(picture, pageTitle, pageTitle, address); break;
    case kShareToWeibo:
      if (services.isNetworkReachable()) services.shareToWeibo(pageTitle + " " + address);
      else ui::ToastCenter::shared().show("无网络链接，请检查网络");
      break;
    case kShareReload: reloadWebView(); break;
    case kShareOpenOutside:
      if (!address.empty()) services.openUrlWithNativeBrowser(address);
      break;
    case kShareCopyLink:
      if (!address.empty()) {
        ui::Pasteboard::generalPasteboard().setString(address);
        ui::ToastCenter::shared().show("复制链接成功");
      }
      break;
    default: break;
  }
}

// ---- Web view ----

bool YRKCommonWebViewController::webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest& request,
                                                                   ui::WebNavigationType) {
  return fnd::percentEncode(request.url).find("about:blank") == std::string::npos;
}

void YRKCommonWebViewController::webViewDidStartLoad(ui::WebView&) {
  if (hud_) hud_->show(true);
}

void YRKCommonWebViewController::takeWebPageTitle() {
  // Called both when a load finishes and when the page appears, since either may come first. A
  // load that ends before the page appears is skipped here, and viewDidAppear then takes the
  // title.
  if (!useWebPageTitle_ || !isViewAppeared_ || !webView_) return;
  const std::string pageTitle = webView_->evaluateJavaScript("document.title");
  if (pageTitle.empty()) return;
  showTitle(pageTitle);
}

void YRKCommonWebViewController::showTitle(const std::string& text) {
  setTitle(text);
  // The title view was sized for the first title: fit it (and its label) to this one.
  auto label = customTitleLabel();
  auto titleView = customTitleView();
  if (!label || !titleView) return;
  // The label gets the text width plus 2, capped at 200, and the title view 20 more: a text 98
  // wide gives a label of 100 and a view of 120.
  const double width = std::min(gfx::measureText(text, label->font()).width + 2, 200.0);
  gfx::Rect lf = label->frame();
  lf.size.width = width;
  label->setFrame(lf);
  gfx::Rect tf = titleView->frame();
  // Keeps the centre in place, and must run before the width changes because it needs the old one.
  // A view at x 100 with width 220 that shrinks to 120 moves to x 150; its centre stays at 210.
  tf.origin.x += (tf.size.width - (width + 20)) / 2;
  tf.size.width = width + 20;
  titleView->setFrame(tf);
  if (auto nav = navigationController()) nav->navigationBar()->setNeedsLayout();
}

void YRKCommonWebViewController::webViewDidFinishLoad(ui::WebView&) {
  if (hud_) hud_->hide(true);
  CNI::endRefreshAnimation(*this);
  wcd::setNetworkIndicator(false);
  // Evaluated at each finished load, so the button disappears again once the user is back at the
  // first document.
  if (leftCloseView_) leftCloseView_->setHidden(!(webView_ && webView_->canGoBack()));
  takeWebPageTitle();
  if (pullRefresh_) pullRefresh_->end();
}

void YRKCommonWebViewController::webViewDidFailLoadWithError(ui::WebView&, const ui::WebError& error) {
  if (hud_) hud_->hide(true);
  CNI::endRefreshAnimation(*this);
  // A cancelled load often means that another has taken its place, so the indicator is left alone
  // for the load that may still be running.
  const bool cancelled = (error.code == ui::kWebErrorCancelled) || (error.domain == "WebKitErrorDomain" && error.code == 102);
  if (!cancelled) wcd::setNetworkIndicator(false);
}

void YRKCommonWebViewController::webViewDidChangeProgress(ui::WebView&, double progress) { webViewProgress(progress); }

void YRKCommonWebViewController::webViewProgress(double progress) {
  if (!progressImageView_) return;
  // The animation blocks hold the bar itself rather than the page, so a fade can finish after the
  // page has gone.
  auto bar = progressImageView_;
  if (progress <= 0) {
    wcd::setNetworkIndicator(true);
    bar->setFrame({0, 0, 0, 2});
    ui::View::animate(wcd::kProgressFade, [bar] { bar->setAlpha(1); });
  } else if (progress >= 1) {
    wcd::setNetworkIndicator(false);
    ui::View::animate(wcd::kProgressFade, [bar] { bar->setAlpha(0); });
  }
  // Runs for the start and end values too. At 0.5 in a view 320 wide the bar is 160 wide; at 1 it
  // spans the view while it fades out.
  bar->setFrame({0, 0, progress * view()->bounds().size.width, 2});
}

// ---- Life cycle ----

void YRKCommonWebViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
}

void YRKCommonWebViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  // Must be set before takeWebPageTitle, which does nothing while this is false.
  isViewAppeared_ = true;
  takeWebPageTitle();
}

void YRKCommonWebViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Also runs when another page merely covers this one, and empties the cache for the whole
  // application.
  wcd::emptySharedURLCache();
  isViewAppeared_ = false;
}

void YRKCommonWebViewController::didReceiveMemoryWarning() {
  YRKStockBaseViewController::didReceiveMemoryWarning();
  // Drops the entries but leaves the capacities alone, unlike emptySharedURLCache.
  ui::URLCache::shared().removeAllCachedResponses();
}

}  // namespace yrk
