/*
 * Shows one news article as a page the app renders itself. The jump arguments supply the article's
 * address, which is fetched as data, turned into HTML and loaded into a web view; once that load
 * finishes, images are sized, the advertisement is placed and the related stocks are read from the
 * content. A second request, sent after the article arrives, brings the reply count and the
 * comment id that the comment functions depend on. The tool bar leads to commenting, the comment
 * list, collecting, sharing and a small menu. Callbacks that come back later hold the page weakly
 * and do nothing once it is gone.
 */
#include "NewsDetailViewController.h"

#include <algorithm>
#include <cctype>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "CMPDFDownLoader.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "NewsArticleHtml.h"
#include "NewsContentDataItem.h"
#include "NewsDataRequest.h"
#include "NewsDetailCommitInputAccessoryView.h"
#include "NewsDetailToolBar.h"
#include "SystemInfoFunc.h"
#include "TransactionDataHandler.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "UIWebView+ImageScale.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKNewsCommitContentViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKShareView.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKThemeStyleBase.h"
#include "YRKURLSession.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace NewsDetailViewController_detail {

namespace Nav = YRKStockBaseViewController_CustomNavigationItem;

constexpr const char* kTemplatePath = "/wap/html/temp/template.html?jsonurl=";
constexpr const char* kThumbnailPath = "/wap/html/temp/cjyw.png";

// Gives the fallback both when no theme is set and when the theme has no colour under this id, so
// callers get a usable colour either way.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  if (!theme) return fallback;
  return theme->colorWithID(id).value_or(fallback);
}

std::shared_ptr<ui::Window> window() { return ui::WindowRegistry::shared().keyWindow(); }

double statusBarHeight() { return 20; }

std::string newsHost() { return YRKConfiguredServer("NewsWebServer"); }

// An empty code takes the plain counter call. The share actions pass the news id, so with an empty
// newsId_ they are counted without one.
void count(int64_t item, const std::string& code = "") {
  if (code.empty())
    YRKCommonRequestModule::sharedInstance().addOperationItem(item);
  else
    YRKCommonRequestModule::sharedInstance().addOperationItemCode(item, code);
}

void toast(const std::string& text, double seconds = 1.0) { ui::ToastCenter::shared().show(text, seconds); }

}  // namespace NewsDetailViewController_detail

namespace NDV = NewsDetailViewController_detail;

// The share panel is a child of the window, not of this page, so it has to be taken out by hand or
// it would stay on screen after the page. The web view's delegate is cleared because the web view
// may outlive this object if someone else still holds it.
NewsDetailViewController::~NewsDetailViewController() {
  if (newsWebView_) {
    UIWebView_ImageScale::dismissViewer(*newsWebView_);
    newsWebView_->setDelegate(nullptr);
  }
  if (fontSettingView_) fontSettingView_->destory();
  if (shareView_) shareView_->removeFromSuperview();
  if (handler_) handler_->clearAllRequest();
}

// Needs the page to be owned by a shared_ptr already: shared_from_this throws when there is no
// owner, so this cannot be called from a constructor.
std::shared_ptr<NewsDetailViewController> NewsDetailViewController::self() {
  return std::dynamic_pointer_cast<NewsDetailViewController>(shared_from_this());
}

// Must run before loadUIData, which starts the article request from currentUrl_. A key that is
// missing or not a string gives an empty string, and "url" is read when "currentUrl" is empty.
void NewsDetailViewController::applyJumpArguments(const fnd::Value& arguments) {
  const auto text = [&](const char* key) { return arguments[key].isString() ? arguments[key].stringValue() : ""; };
  currentUrl_ = !text("currentUrl").empty() ? text("currentUrl") : text("url");
  newsId_ = text("newsId");
  newsSummary_ = text("newsSummary");
  navigatonName_ = text("navigatonName");
  advTypeShare_ = text("advTypeShare");
}

// ---- Set-up

void NewsDetailViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto page = self();
  view()->setBackgroundColor(NDV::themeColor(354, gfx::Color::white()));
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
  relatedStockArray_.clear();
  logTentionView_ = std::make_shared<CMLogTentionView>();
  logTentionView_->setAdelegate(std::static_pointer_cast<CMTentionViewDelegate>(page));

  const gfx::Rect screen = ui::Screen::main().bounds();
  // The web view ends where the screen does after 20 points of status bar and 44 more: on a screen
  // 667 high that is 603. The tool bar's bottom edge lies at the same 603, so it covers the foot
  // of the web view instead of shortening it.
  const double appHeight = screen.height() - NDV::statusBarHeight();
  // Articles are documents: the web view draws them itself (HTML and CSS, no scripts) and has
  // no bridge.
  newsWebView_ = YRKCommonWebView::create(gfx::Rect{2, 0, screen.width() - 4, appHeight - 44},
                                         std::make_unique<ui::HeadlessWebEngine>());
  newsWebView_->setBridgeEnabled(false);
  newsWebView_->setBackgroundColor(NDV::themeColor(354, gfx::Color::white()));
  newsWebView_->setOpaque(false);
  newsWebView_->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(page));
  newsWebView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  view()->addSubview(newsWebView_);
  UIWebView_ImageScale::startProtocol(*newsWebView_);

  toolBar_ = NewsDetailToolBar::initWithOrgY(screen.height() - NDV::statusBarHeight() - 44 - NewsDetailToolBar::kHeight);
  // The page owns the tool bar, the font panel and the views whose handlers are set below. A
  // strong pointer in those handlers would form a cycle and the page would not be freed.
  std::weak_ptr<NewsDetailViewController> weak = page;
  toolBar_->addTargetAction(page, [weak](NewsDetailToolBar& bar) {
    if (auto p = weak.lock()) p->handleToolBarClick(bar);
  });
  view()->addSubview(toolBar_);

  // Scrolling up shows the bar, down hides it. The recogniser works beside the web view's own
  // scrolling (it recognises simultaneously), which would otherwise take every drag from it.
  auto pan = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::PanGestureRecognizer>(
      [weak](ui::GestureRecognizer& recognizer) {
        auto p = weak.lock();
        if (!p) return;
        auto& panRecognizer = static_cast<ui::PanGestureRecognizer&>(recognizer);
        const double vy = panRecognizer.velocityInView(p->view().get()).y;
        // A positive velocity is a finger moving down, which scrolls back towards the top. From
        // -10 to 10 the handler returns early, so a resting or slow finger changes neither the bar
        // nor the keyboard.
        if (vy > 10) p->toolBar_->show();
        else if (vy < -10) p->toolBar_->hide();
        else return;
        if (p->accessoryView_) p->accessoryView_->resignFirst();
      });
  // Touches still reach the web view after the pan is recognised, so links and pictures under the
  // finger keep working.
  pan->setCancelsTouchesInView(false);
  ui::addGestureRecognizer(*newsWebView_, pan);

  setTitle(kTitle);
  NDV::Nav::setBackBtn(*this);
  NDV::Nav::setChangeFontBtnItem(*this);

  fontSettingView_ = NewsDetailFontChangeView::viewWithConfirm([weak](NewsDetailFontChangeView& panel) {
    auto p = weak.lock();
    if (!p) return;
    // The panel reports a step, which is converted to a size before it is saved. The article is
    // then rebuilt from the stored fields, with no new request.
    const double size = NewsDetailFontChangeView::sizeForStep(panel.value());
    fnd::UserDefaults::standard().setDouble(size, kFontSizeKey);
    fnd::UserDefaults::standard().synchronize();
    p->_newsWebViewloadHTMLStringWithFontSize(size);
  });

  // The error view, hidden until a load fails.
  errorBGViewTip_ = std::make_shared<ui::View>(view()->bounds());
  // The view is made before the navigation controller sizes the page; the error view follows it.
  errorBGViewTip_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  errorBGViewTip_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  auto label = std::make_shared<ui::Label>(gfx::Rect{(screen.width() - 300) / 2, 250, 300, 30});
  label->setText(kErrorText);
  label->setTextColor(gfx::Color::fromRGB(128, 128, 128));
  label->setFont(gfx::Font::systemFont(16));
  label->setTextAlignment(gfx::TextAlignment::Center);
  errorBGViewTip_->addSubview(label);
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{(screen.width() - 180) / 2, 60, 180, 180});
  picture->setImage(NewsDetailArtwork::image("requestFail2"));
  errorBGViewTip_->addSubview(picture);
  // Level 2: where an advertisement's tap (level 3) sees the same touch, the advertisement wins.
  auto reloadTap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
      [weak](ui::GestureRecognizer&) {
        // The tap does nothing while there is no address, since a reload could only show this same
        // view again.
        if (auto p = weak.lock(); p && !p->currentUrl_.empty()) p->_requestCurrentUrlWhenError();
      });
  UIGestureRecognizer_TargetAction::setRecognizerLevel(*reloadTap, 2);
  ui::addGestureRecognizer(*errorBGViewTip_, reloadTap);
  errorBGViewTip_->setHidden(true);
  view()->addSubview(errorBGViewTip_);

  UIViewController_HUD::initHUD(*this);
  // Comes after the error view and the HUD are set up, because requestArticle uses one of them
  // before it returns: the error view when the address is empty, the HUD otherwise.
  requestArticle(false);
  loadAdver();
}

void NewsDetailViewController::requestArticle(bool fromErrorView) {
  // Mended: without an address no answer would ever come; the error view says so at once.
  if (currentUrl_.empty()) {
    showErrorTip();
    return;
  }
  UIViewController_HUD::showHudWithAnimation(*this, true);
  // Numbers the requests so that a late answer cannot overwrite a newer one. If request 1 is still
  // running when a reload starts request 2, articleRequest_ is 2 and both callbacks of request 1
  // are dropped when they compare 1 with 2.
  const uint64_t request = ++articleRequest_;
  std::weak_ptr<NewsDetailViewController> weak = self();
  NewsDataRequest::sharedInstance().requestNewsDetailWithCallBack(
      [weak, request](const fnd::Value& value) {
        auto p = weak.lock();
        if (p && p->articleRequest_ == request) p->articleArrived(value);
      },
      [weak, request](const fnd::Value&) {
        auto p = weak.lock();
        if (p && p->articleRequest_ == request) p->articleFailed();
      },
      nullptr, currentUrl_);
  (void)fromErrorView;
}

void NewsDetailViewController::articleArrived(const fnd::Value& value) {
  UIViewController_HUD::hideHudWithAnimation(*this, true);
  auto item = std::dynamic_pointer_cast<NewsContentDataItem>(value.object());
  // An answer without an article would leave an empty page with nothing to tap: the error view
  // offers the reload instead.
  if (!item) {
    articleFailed();
    return;
  }
  // Takes away the error view that an earlier failed attempt may have left in front.
  errorBGViewTip_->setHidden(true);
  showDetailByNewsContentDataItem(item);
  // Has to follow the call above, which fills the title and source that this request sends.
  requestNewsHot();
}

void NewsDetailViewController::articleFailed() {
  UIViewController_HUD::hideHudAtMainThreadWithoutAnmiation(*this);
  showErrorTip();
}

// Bringing the view to the front puts it over the web view and the tool bar, so a tap lands on its
// reload recogniser.
void NewsDetailViewController::showErrorTip() {
  if (!errorBGViewTip_) return;
  errorBGViewTip_->setHidden(false);
  view()->bringSubviewToFront(errorBGViewTip_.get());
}

void NewsDetailViewController::_requestCurrentUrlWhenError() { requestArticle(true); }

// Only builds the view; it is attached in webViewDidFinishLoad, when the height of the article is
// known. It needs the web view's frame, so newsWebView_ must exist first. Without a configuration
// adview_ stays null and the page runs without an advertisement.
void NewsDetailViewController::loadAdver() {
  auto config = AdvertisementConfig::initWithPcode(kAdvertSlot);
  if (!config) return;
  config->setIsNeedSummary(true);
  const gfx::Size first = config->advertimentFirstPicSize();
  const double width = newsWebView_->frame().width() - 20;
  // Scales the first picture to the available width. A web view 371 wide leaves 351, so a 640 by
  // 160 picture becomes 87.75 high, and 117.75 with the 30 points added when there is a call
  // address. A picture width of 0 gives height 0 instead of a division by zero, and the 30 points
  // are then left out.
  double height = first.width > 0 ? first.height * width / first.width : 0;
  if (height != 0 && config->isHasCallUrl()) height += 30;
  adview_ = AdvertisementView::viewWithFrame(gfx::Rect{10, 0, width, height}, config);
  if (!adview_) return;
  adview_->layer()->setBorderWidth(0.5);
  adview_->layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
}

// ---- The article

void NewsDetailViewController::showDetailByNewsContentDataItem(const std::shared_ptr<NewsContentDataItem>& item) {
  if (!item) return;
  // Strings pass through, null becomes empty, and other values, such as a number, are turned into
  // their description. The results are kept in fields because the font panel, sharing and the
  // comment functions use them later.
  const auto text = [](const fnd::Value& v) { return v.isString() ? v.stringValue() : v.isNull() ? "" : v.description(); };
  newsSource_ = text(item->source());
  newsDate_ = text(item->otime());
  newsTitle_ = text(item->title());
  newsContent_ = text(item->content());
  _newsWebViewloadHTMLStringWithFontSize(NewsDetailFontChangeView::storedFontSize());
}

// Runs for a newly arrived article and again for each font change, working from the stored fields,
// so those must be filled first.
void NewsDetailViewController::_newsWebViewloadHTMLStringWithFontSize(double size) {
  if (!newsWebView_) return;
  const std::string model = SystemInfoFunc::deviceName();
  const double extra = model == "iPhone7,2" || model == "iPhone7,1" ? 3 : 0;
  const double maxWidth = ui::Screen::main().bounds().width() - 20;
  renderedFontSize_ = size;
  // Black text as the template has it; on a dark page a light grey that reads.
  const gfx::Color background = NDV::themeColor(354, gfx::Color::white());
  // The weights add up to 1, so a grey has its own channel value as luminance. White gives 1 and
  // keeps black text; a grey of 0.2 gives 0.2, which is below 0.5 and selects the light text.
  const double luminance = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
  const std::string textColour = luminance < 0.5 ? "#D8DCE2" : "#000000";
  // Title and source line are plain text and are escaped, so a "<" in a headline shows as a
  // character. The content is HTML itself and goes through sanitize instead, because escaping it
  // would print its tags.
  renderedHtml_ = NewsArticleHtml::page(NewsArticleHtml::escapeText(newsTitle_),
                                        NewsArticleHtml::escapeText(NewsArticleHtml::sourceLine(newsSource_, newsDate_)),
                                        NewsArticleHtml::sanitize(newsContent_, maxWidth), size, extra, textColour);
  newsWebView_->loadHTMLString(renderedHtml_, "");
}

// Fetches the reply count for the badge and the comment id. Until it succeeds currentNewsId_ is
// not set from here, and while it is empty the comment list does not open and a comment is
// refused. An empty or unexpected answer changes nothing.
void NewsDetailViewController::requestNewsHot() {
  // An article without a source is reported under the name of the section it was opened from.
  const std::string source = !newsSource_.empty() ? newsSource_ : navigatonName_;
  std::weak_ptr<NewsDetailViewController> weak = self();
  NewsDataRequest::sharedInstance().requesetNesReplyWithUrl(currentUrl_, newsTitle_, source, [weak](const fnd::Value& value) {
    auto p = weak.lock();
    if (!p || !value.isArray() || value.count() == 0) return;
    auto answer = std::dynamic_pointer_cast<YRKInterface114SubType11>(value.at(0).object());
    if (!answer) return;
    p->toolBar_->setBadgeNumber(answer->reply());
    p->currentNewsId_ = answer->newsId();
  });
}

bool NewsDetailViewController::webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                                                  ui::WebNavigationType) {
  // A picture tap opens the viewer and loads nothing.
  return !UIWebView_ImageScale::scaleImageWebViewShouldStartLoadWithRequest(view, request);
}

// Tells three kinds of page apart by address. A PDF is left as it is, another real address loses
// the advertisement, and an empty or about:blank address is taken as the article, which gets the
// rest of the work.
void NewsDetailViewController::webViewDidFinishLoad(ui::WebView& view) {
  std::string url = view.committedRequest().url;
  // Lower case lets a name ending in ".PDF" match the test below. It changes a local copy only.
  std::transform(url.begin(), url.end(), url.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (url.find(".pdf") != std::string::npos) return;
  if (url.find("about:blank") == std::string::npos && !url.empty()) {
    if (adview_ && adview_->superview()) adview_->removeFromSuperview();
    return;
  }
  const double maxWidth = ui::Screen::main().bounds().width() - 20;
  // This script puts the function into the page and the next one calls it, so the order must stay.
  // The width limit is the one sanitize was given when the HTML was built: 355 on a screen 375
  // wide.
  view.evaluateJavaScript(fnd::format(
      "var script = document.createElement('script');script.type = 'text/javascript';"
      "script.text = \"function ResizeImages() {var myimg,oldwidth;var maxwidth=%f;"
      "for(i=0;i <document.images.length;i++){myimg = document.images[i];if(myimg.width > maxwidth){"
      "oldwidth = myimg.width;myimg.width = maxwidth;myimg.height = myimg.height * (maxwidth/oldwidth);}}}\";"
      "document.getElementsByTagName('head')[0].appendChild(script);",
      maxWidth));
  view.evaluateJavaScript("ResizeImages();");
  UIWebView_ImageScale::scaleImageWebViewDidFinishLoad(view);

  std::weak_ptr<NewsDetailViewController> weak = self();
  if (adview_ && adview_->config() && adview_->config()->isAdvertismentViewShow()) {
    const std::string heightText = view.evaluateJavaScript("document.body.offsetHeight");
    // Text that is not a number gives 0, which would place the advertisement at the top.
    const double h = std::atof(heightText.c_str());
    fnd::DispatchQueue::mainQueue().after(0.2, [weak, h] {
      auto p = weak.lock();
      // The page or its advertisement may have gone during the delay, so both are looked up again.
      // The height h was measured before the delay and is carried in by value.
      if (!p || !p->adview_) return;
      auto scroll = p->newsWebView_->scrollView();
      const double adHeight = p->adview_->frame().height();
      const gfx::Rect screen = ui::Screen::main().bounds();
      // The 40 points are 10 above the advertisement and 30 below. On a screen 667 high the limit
      // is 598: an article of 400 with an advertisement of 117.75 needs 557.75 and keeps its
      // content size, while one of 500 needs 657.75 and has it set to that.
      if (h + adHeight + 40 > screen.height() - 20 - 49)
        scroll->setContentSize({p->newsWebView_->frame().width(), h + adHeight + 40});
      gfx::Rect f = p->adview_->frame();
      p->adview_->setFrame({f.x(), h + 10, f.width(), f.height()});
      // Changing the font loads the article again, and then the advertisement is already in the
      // scroll view: it is moved to the new height but not added a second time.
      if (!p->adview_->superview()) scroll->addSubview(p->adview_);
    });
    adview_->addExposureCount();
  } else {
    fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
      auto p = weak.lock();
      if (!p) return;
      auto scroll = p->newsWebView_->scrollView();
      // The size is read after the delay, not captured before it, so the 50 points are added to
      // whatever the layout has reached by then.
      gfx::Size size = scroll->contentSize();
      scroll->setContentSize({size.width, size.height + 50});
    });
  }
  // Decides whether the more menu offers the related stocks. Until an article has finished loading
  // the list is empty and that row is left out.
  relatedStockArray_ = NewsArticleHtml::relatedStocks(newsContent_);
}

// ---- Tool bar

void NewsDetailViewController::handleToolBarClick(NewsDetailToolBar& bar) {
  switch (bar.index()) {
    case 0: {
      NDV::count(20087);
      // Made on first use and kept, so text that was not sent is still there when the composer
      // opens again.
      if (!accessoryView_) {
        std::weak_ptr<NewsDetailViewController> weak = self();
        accessoryView_ = NewsDetailCommitInputAccessoryView::AccessoryViewWithSubmit(
            [weak](NewsDetailCommitInputAccessoryView& accessory) {
              if (auto p = weak.lock()) p->submitComment(accessory);
            });
        view()->addSubview(accessoryView_);
        // The page has normally appeared before this view exists, so viewDidAppear could not
        // register it. From then on viewWillDisappear and viewDidAppear remove and add the
        // notifications in turn.
        accessoryView_->addNotify();
      }
      // Forwarding needs a logged-in user, so the choice is switched off each time the composer
      // opens without one.
      if (!DLUserManagement::sharedInstance().isLogin()) accessoryView_->setSendToStockFriendZone(false);
      view()->bringSubviewToFront(accessoryView_.get());
      accessoryView_->becomeFirst();
      break;
    }
    case 1: {
      if (currentNewsId_.empty()) return;
      NDV::count(20088);
      YRKNewsCommitContentViewController::redirectWitOpid(currentNewsId_, navigatonName_, webLink(), newsTitle_);
      break;
    }
    case 2:
      if (DLUserManagement::sharedInstance().isLogin()) {
        collectFavourite();
      } else {
        std::weak_ptr<NewsDetailViewController> weak = self();
        doUserLoginWithCompletion([weak](const std::shared_ptr<fnd::Object>& login) {
          auto p = weak.lock();
          if (!p) return;
          // A null login object skips the pop and leaves the navigation stack alone; the collect
          // request is sent in both cases.
          if (login)
            if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->popViewController(true);
          p->collectFavourite();
        });
      }
      break;
    case 3: {
      auto window = NDV::window();
      if (!window) return;
      // sharePanel creates the panel if needed, and playAnimationUp returns at once without one,
      // so this line must come first. The superview test keeps a panel from an earlier opening
      // from being added twice.
      if (!sharePanel()->superview()) window->addSubview(shareView_);
      playAnimationUp();
      // _handleTouch finds the cover by kShareCoverTag. If the two tags differed, the dark cover
      // would stay over the window after the panel closed.
      static_assert(YRKLTUIUtil::kCoverViewTag == kShareCoverTag);
      auto cover = YRKLTUIUtil::coverViewWithFrame(window->bounds());
      cover->setAlpha(0);
      std::weak_ptr<NewsDetailViewController> weak = self();
      ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto p = weak.lock()) p->_handleTouch();
      }));
      window->addSubview(cover);
      ui::View::animate(0.5, [cover] { cover->setAlpha(0.5); });
      // The cover was added last and lies over the panel; without this it would take the taps
      // meant for the share buttons.
      window->bringSubviewToFront(shareView_.get());
      break;
    }
    case 4: {
      auto window = NDV::window();
      // A menu that is still open carries this tag, so a second tap on the button does not stack
      // another one.
      if (!window || window->viewWithTag(kMoreMenuTag)) return;
      std::vector<std::string> titles;
      // The related stocks row, when present, is row 0 and moves the other to row 1.
      // popViewDidSelectRowAtIndex tests the same list, so the two must be changed together.
      if (!relatedStockArray_.empty()) titles.push_back("相关个股");
      titles.push_back("问导师");
      popView_ = std::make_shared<CMPopView>(gfx::Rect{}, this, 70, titles, toolBar_->btnAtIndex(4));
      popView_->setTag(kMoreMenuTag);
      popView_->show();
      break;
    }
    default:
      break;
  }
}

// The handlers capture nothing from the page, so the result is still shown when the user has
// already left it.
void NewsDetailViewController::collectFavourite() {
  NewsDataRequest::sharedInstance().colloectWithClickUrlWithTitle(
      newsTitle_, currentUrl_, [](const fnd::Value&) { NDV::toast("收藏成功"); },
      [](const fnd::Value&) { NDV::toast("收藏失败"); }, nullptr);
}

void NewsDetailViewController::submitComment(NewsDetailCommitInputAccessoryView& accessory) {
  // Mended: a comment without the article's comment id would reach no article.
  if (currentNewsId_.empty()) {
    NDV::toast(kNoOptionText);
    return;
  }
  if (accessory.sendToStockFriendZone()) {
    // The forward needs a user: the login page opens, and the text waits for the return.
    if (!YRKStockFriendsShareHelper::isLogin()) {
      accessory.resignFirst();
      return;
    }
    if (!helper_) helper_ = std::make_shared<YRKStockFriendsShareHelper>();
    // The forward is sent before the comment and does not wait for its outcome, so a comment that
    // is then refused may already have been forwarded.
    helper_->sendDataWithParms(fnd::Value::dictionary({{"shareType", "1"},
                                                       {"text", newsTitle_},
                                                       {"webpageUrl", webLink()},
                                                       {"thumbData", NDV::newsHost() + NDV::kThumbnailPath},
                                                       {"content", accessory.text()}}));
  }
  // One handler serves all comments of the page, and the destructor clears its open requests.
  if (!handler_) handler_ = std::make_shared<TransactionDataHandler>();
  std::weak_ptr<NewsDetailViewController> weak = self();
  handler_->submitNewsCommentContentWithCode(
      navigatonName_, currentNewsId_, accessory.text(),
      [weak](const fnd::Value&) {
        if (auto p = weak.lock(); p && p->accessoryView_) p->accessoryView_->resignFirst();
      },
      [weak](const fnd::Value&) {
        auto p = weak.lock();
        if (!p) return;
        // Only an accepted comment leaves the composer.
        if (p->accessoryView_) {
          p->accessoryView_->setText("");
          p->accessoryView_->resetSize();
        }
        p->commitSuccessAlert();
      },
      [weak](const fnd::Value& value) {
        auto p = weak.lock();
        if (!p) return;
        auto answer = std::dynamic_pointer_cast<YRKInterface114SubType2>(value.object());
        // Error 1 with a message shows that message, error 2 asks for a login, and everything else
        // ends in the general toast, including error 1 with an empty message and an answer of
        // another type.
        if (answer && answer->errorNum() == 1 && !answer->msgString().empty()) {
          const std::string message = answer->msgString();
          fnd::DispatchQueue::mainQueue().after(0.5, [weak, message] {
            auto page = weak.lock();
            if (!page) return;
            // Kept in alert_ so that the alert outlives this block. It has no delegate, so closing
            // it does not reach clickedButtonAtIndex.
            page->alert_ = std::make_shared<ui::AlertView>("提示信息", message, nullptr, "关闭");
            page->alert_->show();
          });
        } else if (answer && answer->errorNum() == 2) {
          p->showLoginPrompt();
        } else {
          NDV::toast("评论失败");
        }
      });
}

// The notice is shown after successful comments until its button has been pressed once; the stored
// flag then replaces it with a short toast.
void NewsDetailViewController::commitSuccessAlert() {
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    NDV::toast("评论成功");
    return;
  }
  std::weak_ptr<NewsDetailViewController> weak = self();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    auto p = weak.lock();
    if (!p) return;
    p->alert_ = std::make_shared<ui::AlertView>("提示", kReviewNotice, p.get(), "我知道了");
    p->alert_->setTag(kReviewAlertTag);
    p->alert_->show();
  });
}

void NewsDetailViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // The tag check keeps another alert that uses this page as its delegate from marking the notice
  // as read.
  if (alert.tag() == kReviewAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

void NewsDetailViewController::showLoginPrompt() {
  if (logTentionView_) logTentionView_->showLogTentionView(1);
}

void NewsDetailViewController::logTentionBtnClick(int64_t tag) {
  if (tag == 0) CMLogTentionView::openLoginPage();
}

// ---- Sharing

std::string NewsDetailViewController::webLink() const { return NDV::newsHost() + NDV::kTemplatePath + currentUrl_; }

// The article page's address with extra parameters for shared copies. The comment list and the
// forward of a comment use webLink, which has none of them.
std::string NewsDetailViewController::shareLink() const {
  return fnd::format("%@%@&from=singlemessage&isappinstalled=1&advTypeShare=%@", NDV::newsHost() + NDV::kTemplatePath,
                     currentUrl_, advTypeShare_);
}

void NewsDetailViewController::onShareButtons(int64_t tag) {
  NDV::count(1330);
  ui::ToastCenter::shared().clear();
  // The panel starts closing before the action is queued, so the action runs in a later turn of
  // the main queue, after this tap has been handled.
  _handleTouch();
  std::weak_ptr<NewsDetailViewController> weak = self();
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto p = weak.lock()) p->doShareAction(tag);
  });
}

// Copies what lies outside the tags: "<p>Up <b>5%</b></p>" becomes "Up 5%". A "<" pairs with the
// next ">", so "a<b and c>d" gives "ad". Entities are left as written.
std::string NewsDetailViewController::_flattenHTML(const std::string& html) {
  // A "<" that no ">" follows opens no tag: it and the rest stay ("涨幅<5%").
  std::string out;
  size_t at = 0;
  while (at < html.size()) {
    const size_t open = html.find('<', at);
    const size_t close = open == std::string::npos ? std::string::npos : html.find('>', open);
    if (close == std::string::npos) {
      out.append(html, at, std::string::npos);
      break;
    }
    out.append(html, at, open - at);
    at = close + 1;
  }
  return out;
}

std::string NewsDetailViewController::stringReplacePercentWithStr(const std::string& text) {
  static const std::string kKept = "!$&'()*+,-./:;=?@_~#[]";
  std::string out;
  // Works on bytes, so a UTF-8 character of three bytes becomes three escapes: "涨" gives
  // "%E6%B6%A8", and "A 5%" gives "A%205%25". The bytes are unsigned because isalnum is undefined
  // for negative values.
  for (unsigned char c : text) {
    if (std::isalnum(c) || kKept.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      out += fnd::format("%%%02X", static_cast<unsigned>(c));
    }
  }
  return out;
}

// Builds the panel on first use, 187 high at the foot of the screen, but does not attach it.
// Callers must still add it to the window before it can be seen.
const std::shared_ptr<YRKShareView>& NewsDetailViewController::sharePanel() {
  if (!shareView_) {
    const gfx::Rect screen = ui::Screen::main().bounds();
    std::weak_ptr<NewsDetailViewController> weak = self();
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, screen.height() - 187, screen.width(), 187}, 0,
                                                [weak](int64_t tag) {
                                                  if (auto p = weak.lock()) p->onShareButtons(tag);
                                                });
  }
  return shareView_;
}

// With a stored picture the callback runs before this returns; otherwise it runs later on the main
// queue, so callers cannot rely on either order. A failed download passes empty bytes and stores
// nothing, so the next share tries again.
void NewsDetailViewController::withShareThumbnail(std::function<void(const fnd::Bytes& thumbnail)> then) {
  auto& defaults = fnd::UserDefaults::standard();
  if (auto kept = defaults.dataForKey(kThumbnailKey); kept && !kept->empty()) {
    then(*kept);
    return;
  }
  YRKURLRequest request;
  request.url = NDV::newsHost() + NDV::kThumbnailPath;
  request.timeoutInterval = 10;
  auto task = YRKURLSession::sharedSession()->dataTaskWithRequest(
      request, [then = std::move(then)](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                        std::optional<YRKURLError> error) mutable {
        fnd::Bytes thumbnail;
        if (data && !error && response && response->statusCode == 200) thumbnail = std::move(*data);
        // Storing the picture and calling back happen on the main queue whichever thread delivered
        // the answer, since the callback goes on to use views.
        fnd::DispatchQueue::mainQueue().async([then = std::move(then), thumbnail = std::move(thumbnail)] {
          if (!thumbnail.empty()) {
            auto& defaults = fnd::UserDefaults::standard();
            defaults.setData(thumbnail, kThumbnailKey);
            defaults.synchronize();
          }
          then(thumbnail);
        });
      });
  task->resume();
}

void NewsDetailViewController::doShareAction(int64_t tag) {
  // handleNaviBack sets this flag, so a share still queued when the user goes back is dropped.
  if (isBacking_) return;
  std::weak_ptr<NewsDetailViewController> weak = self();
  withShareThumbnail([weak, tag](const fnd::Bytes& thumbnail) {
    if (auto p = weak.lock()) p->shareWithThumbnail(tag, thumbnail);
  });
}

void NewsDetailViewController::shareWithThumbnail(int64_t tag, const fnd::Bytes& thumbnail) {
  const std::string introduction =
      !newsSummary_.empty() ? _flattenHTML(newsSummary_) : (!newsSource_.empty() ? newsSource_ : "");
  const std::string link = shareLink();
  const gfx::Image image = thumbnail.empty() ? gfx::Image() : gfx::Image::decode(thumbnail);
  auto& services = YRKWebPageServices::shared();
  switch (tag) {
    case 2000:
      NDV::count(1331, newsId_);
      sharePanel()->shareByWXSessionWeb(image, introduction, newsTitle_, link);
      break;
    case 2001:
      NDV::count(1332, newsId_);
      sharePanel()->shareByWX1(image, introduction, newsTitle_, link);
      break;
    case 2002:
      NDV::count(1333, newsId_);
      if (services.isNetworkReachable())
        services.shareToWeibo(fnd::format("%@ %@", newsTitle_, link));
      else
        NDV::toast("无网络链接，请检查网络");
      break;
    case 2009:
      NDV::count(20067, newsId_);
      // Opens nothing unless both the picture and the title are there, though the tap has been
      // counted by then.
      if (!thumbnail.empty() && !newsTitle_.empty())
        YRKStockFriendsShareViewController::redirectNewsWithWebpageUrl(link, newsTitle_);
      break;
    default:
      break;
  }
}

void NewsDetailViewController::playAnimationUp() {
  if (!shareView_) return;
  const double h = ui::Screen::main().bounds().height();
  auto panel = shareView_;
  gfx::Rect f = panel->frame();
  // Places the panel just below the screen first, so it slides in wherever it was before. On a
  // screen 667 high it moves from 667 to 480.
  panel->setFrame({f.x(), h, f.width(), f.height()});
  ui::View::animateWithSpring(0.5, 0, 0.7, 0, ui::ViewAnimationOptions::None, [panel, h] {
    gfx::Rect g = panel->frame();
    panel->setFrame({g.x(), h - g.height(), g.width(), g.height()});
  });
}

// The panel is moved below the screen but stays in the window, ready for the next opening. The
// animation holds the panel itself, not the page.
void NewsDetailViewController::playAnimationDown() {
  if (!shareView_) return;
  const double h = ui::Screen::main().bounds().height();
  auto panel = shareView_;
  ui::View::animate(0.5, [panel, h] {
    gfx::Rect g = panel->frame();
    panel->setFrame({g.x(), h, g.width(), g.height()});
  });
}

// Shared by a tap on the cover and by the share buttons. The cover goes at once, so the page can
// be used again while the panel is still sliding away.
void NewsDetailViewController::_handleTouch() {
  playAnimationDown();
  if (auto window = NDV::window())
    if (auto cover = window->viewWithTag(kShareCoverTag)) cover->removeFromSuperview();
}

// ---- More menu

void NewsDetailViewController::popViewCellLableAtIndex(ui::Label& label, int) {
  label.setTextAlignment(gfx::TextAlignment::Center);
}

void NewsDetailViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  // With related stocks row 0 opens them and row 1 falls through to the question page. Without
  // them row 0 is the question row, which is why the index alone does not decide.
  if (index == 0 && !relatedStockArray_.empty()) {
    NDV::count(1334);
    YRKQuoteMarketFactory::sharedYRKQuoteMarketFactory().goToRelatedStockWithCodeList(relatedStockArray_);
    return;
  }
  if (!YRKStockFriendsShareHelper::isLogin()) return;
  NDV::count(20090);
  const std::string url = YRKConfiguredServer("StockFriendsServer") +
                          fnd::format("/message/multiask?from=mobile&type=1&newsTitile=%@&newsLink=%@&YRKSPECIAL=285",
                                      stringReplacePercentWithStr(newsTitle_), currentUrl_);
  auto page = std::make_shared<YRKCommonWebViewController>(url);
  page->init();
  // The title in the address is already percent-encoded. A second encoding would turn "%20" into
  // "%2520".
  page->setUseEncode(false);
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

// ---- Font and life cycle

void NewsDetailViewController::handleChangeFontBtnPressed(const Sender&) {
  if (fontSettingView_) fontSettingView_->show();
  if (accessoryView_) accessoryView_->resignFirst();
}

void NewsDetailViewController::handleNaviBack(const Sender& sender) {
  // Set before the base handler runs, so that it already holds while the page is being closed.
  isBacking_ = true;
  CustomNavigationItemHandlers::handleNaviBack(sender);
}

void NewsDetailViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  if (accessoryView_) accessoryView_->addNotify();
  // Starts the reading time for this article; viewWillDisappear ends it under the same counter, so
  // the time under another page is not counted.
  YRKCommonRequestModule::sharedInstance().resumeCountOneDurationCode(kReadingCounter, newsId_);
}

void NewsDetailViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Closes a picture viewer that is still open, so it does not remain over the page that comes
  // next.
  if (newsWebView_) UIWebView_ImageScale::dismissViewer(*newsWebView_);
  if (accessoryView_) {
    accessoryView_->removeNotify();
    accessoryView_->resignFirst();
  }
  YRKCommonRequestModule::sharedInstance().endCountDuration(kReadingCounter);
}

void NewsDetailViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  currentUrl_.clear();
  newsTitle_.clear();
  newsSource_.clear();
  newsDate_.clear();
  newsContent_.clear();
}

}  // namespace yrk
