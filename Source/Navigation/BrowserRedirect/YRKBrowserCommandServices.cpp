/*
 * Carries out what browser commands ask for by passing each request to a shared service, a page or
 * the navigation controller. Callers go through shared(), so an instance installed with setShared
 * replaces the defaults, and defaults that call one another, such as rechargeCoins and
 * openCoinRecharge, do so through virtual methods. Work that finishes later reports through
 * callbacks, and small helper objects keep an alert's delegate or a movie's observer alive for
 * that long. When a window, navigation controller or page of the right type is absent, the request
 * ends quietly or with a log line.
 */
#include "YRKBrowserCommandServices.h"


#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "YRKAccountDataModule.h"
#include "YRKCommWebAlertView.h"

#include "CMLogMessage.h"
#include "CMNavigationController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "NewsDataRequest.h"
#include "ShellStandInPages.h"
#include "Foundation/NotificationCenter.h"
#include "Media/MoviePlayerViewController.h"
#include "SDK/AccountOpeningKits.h"
#include "UIKit/AlertView.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonWebView.h"
#include "YRKInstalledService.h"
#include "YRKMarketDataManagement.h"
#include "YRKMarketListDataCenter.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKProjectContext.h"
#include "YRKWebPageServices.h"
#include "YRKWebReq.h"
#include "UIWindow+YRKShareView.h"

namespace yrk {

namespace YRKBrowserCommandServices_detail {

// Hands the pressed button's index to the action once; it lives as long as its alert.
class AlertButtons : public fnd::Object, public ui::AlertViewDelegate {
  FND_CLASS(AlertButtons)

 public:
  explicit AlertButtons(YRKBrowserCommandServices::ButtonAction action) : action_(std::move(action)) {}
  void clickedButtonAtIndex(ui::AlertView&, int64_t index) override {
    // The action is moved out and the member cleared before the call, so a second click, or one
    // arriving while the action runs, finds nothing to call. The explicit nullptr matters because
    // a moved-from std::function has an unspecified state.
    auto action = std::move(action_);
    action_ = nullptr;
    if (action) action(index);
  }

 private:
  YRKBrowserCommandServices::ButtonAction action_;
};

void pushStandIn(const std::string& className, const fnd::Value& args) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(className)) registerBrowserCommandStandInPages(registry);
  if (auto page = YRKPageJumpServices::shared().makePage(className, args)) nav->pushViewController(page, true);
}

// The web view's movieFinishedCallback: observes the player only while its page is shown; when the
// playback finishes, stops observing, stops the player and dismisses its page from the root page.
void observeMovieFinished(const std::shared_ptr<media::MoviePlayerViewController>& page,
                          const ui::ViewControllerPtr& root) {
  auto& center = fnd::NotificationCenter::defaultCenter();
  // The callback needs the token to unregister itself, but the token exists only once
  // addObserverForName has returned. The shared holder is therefore captured empty and filled by
  // the assignment below.
  auto token = std::make_shared<std::shared_ptr<fnd::Object>>();
  // Weak references keep the registered callback from prolonging the life of the player or the
  // root page; if either is gone when playback ends, its step is skipped.
  std::weak_ptr<media::MoviePlayerController> player = page->moviePlayer();
  std::weak_ptr<ui::ViewController> weakRoot = root;
  *token = center.addObserverForName(
      media::kMoviePlayerPlaybackDidFinishNotification, page->moviePlayer(), [token, player, weakRoot](const fnd::Notification&) {
        // Unregistering comes first, so a finish notification caused by stop() itself would not
        // run these steps again.
        fnd::NotificationCenter::defaultCenter().removeObserver(*token);
        token->reset();
        if (auto p = player.lock()) p->stop();
        if (auto r = weakRoot.lock()) r->dismissViewController(true);
      });
}

}  // namespace YRKBrowserCommandServices_detail

namespace YRKBCSD = YRKBrowserCommandServices_detail;

YRKBrowserCommandServices& YRKBrowserCommandServices::shared() {
  return YRKInstalledService<YRKBrowserCommandServices>::shared();
}

void YRKBrowserCommandServices::setShared(std::shared_ptr<YRKBrowserCommandServices> services) {
  YRKInstalledService<YRKBrowserCommandServices>::setShared(std::move(services));
}

bool YRKBrowserCommandServices::isLogin() const { return YRKWebPageServices::shared().isLogin(); }

std::string YRKBrowserCommandServices::browserToken() const { return YRKWebPageServices::shared().browserToken(); }

// Success is judged only by the absence of an error; the answer's value is not looked at. The flag
// is computed before the hop to the main queue, so the error object need not outlive the answer. A
// null `done` still sends the request.
void YRKBrowserCommandServices::fetchBrowserToken(Done done) {
  YRKAccountDataModule::sharedInstance().doGetBrowserVerifyTokenWithCompetition(
      [done](const fnd::Value&, const DLErrorPtr& error) {
        if (!done) return;
        // Failures may answer off the main queue.
        fnd::DispatchQueue::mainQueue().async([done, ok = !error] { done(ok); });
      });
}

void YRKBrowserCommandServices::whenBrowserTokenArrives(std::function<void()> arrived) {
  if (!arrived) return;
  // With a token at hand `arrived` runs before this method returns; otherwise it runs later from
  // the main queue. Callers must have their state ready before calling, whichever way it goes.
  if (!browserToken().empty()) {
    arrived();
    return;
  }
  DLUserManagement::sharedDLUserManagement().bindFetchTokenSuccessCallback([arrived](const fnd::Value&) {
    fnd::DispatchQueue::mainQueue().async(arrived);
  });
}

void YRKBrowserCommandServices::loadInView(YRKCommonWebView& view, const std::string& url) {
  ui::URLRequest request;
  request.url = url;
  view.loadSuperRequest(request);
}

void YRKBrowserCommandServices::alert(const std::string& title, const std::string& message, const std::string& cancel,
                                      const std::vector<std::string>& others, ButtonAction onButton) {
  auto buttons = std::make_shared<YRKBCSD::AlertButtons>(std::move(onButton));
  auto view = std::make_shared<ui::AlertView>(title, message, buttons.get(), cancel, others);
  // The alert gets its delegate as a raw pointer, so something must own the handler after this
  // method returns. Storing it as an associated value ties its life to the alert; without this the
  // pointer would dangle before a button is pressed.
  view->setAssociatedValue("YRKBrowserCommandAlert", fnd::Value(buttons));
  view->show();
}

void YRKBrowserCommandServices::webAlert(const std::string& url) { YRKCommWebAlertView::alertWebViewWithUrl(url); }

void YRKBrowserCommandServices::goToPlateStocks(const std::string& code, const std::string&) {
  CMLOG(CMLogLevelWarn, "browser command: no plate list is wired for %@", code);
}

void YRKBrowserCommandServices::openStockChart(ChartMode, const std::string& code, int64_t) {
  CMLOG(CMLogLevelWarn, "browser command: no stock page is wired for %@", code);
}

fnd::Value YRKBrowserCommandServices::categoryDictWithParent(const std::string& parent) const {
  return YRKMarketListDataCenter::sharedInstance().getCategoryDictWithParentName(parent, true);
}

// Reads the article by key, where "url" and "icon" become contentUrl and iconUrl, while "kind"
// travels outside the content as its own argument. The view must be owned by a shared_ptr, since
// shared_from_this is used to hand it on.
void YRKBrowserCommandServices::shareArticle(const fnd::Value& article, YRKCommonWebView& view) {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  UIWindowShare::Content content;
  content.title = article.stringFor("title");
  content.text = article.stringFor("text");
  content.contentUrl = article.stringFor("url");
  content.iconUrl = article.stringFor("icon");
  content.shareId = article.stringFor("shareId");
  UIWindowShare::of(*window)->doShareTouGu(
      content, std::static_pointer_cast<ui::WebView>(view.shared_from_this()), article.stringFor("kind"));
}

void YRKBrowserCommandServices::playVideo(YRKCommonWebView& view, const std::string& url, const std::string& title) {
  auto window = view.window();
  // A web view that is not in a window has no root page to present from, so nothing is played.
  auto root = window ? ui::rootViewController(*window) : nullptr;
  if (!root) return;
  auto page = std::make_shared<media::MoviePlayerViewController>(url);
  page->setTitle(title);
  auto player = page->moviePlayer();
  player->prepareToPlay();
  // A refused presentation ends here, before the observer is registered; otherwise an observer
  // would wait for a page that never came up.
  if (!root->presentViewController(page, true)) return;
  player->setControlStyle(media::MovieControlStyle::Fullscreen);
  player->setBackgroundColor(gfx::Color::clear());
  page->view()->setFrame(ui::Screen::main().bounds());
  YRKBCSD::observeMovieFinished(page, root);
}

void YRKBrowserCommandServices::openScanner(const ui::ViewControllerPtr&) {
  CMLOG(CMLogLevelInfo, "code scanner (the application installs it)");
}

void YRKBrowserCommandServices::collectPage(const std::string& title, const std::string& url, Done done) {
  // Which of the two callbacks runs decides the result; the server's answer itself is dropped.
  // Both check `done`, so a caller may pass null.
  NewsDataRequest::sharedInstance().colloectWithClickUrlWithTitle(
      title, url, [done](const fnd::Value&) { if (done) done(true); },
      [done](const fnd::Value&) { if (done) done(false); }, {});
}

void YRKBrowserCommandServices::sendGift(const ui::ViewControllerPtr& liveRoom) {
  // The cast doubles as the check: a null page or one without the live room interface is left
  // alone.
  if (auto room = std::dynamic_pointer_cast<YRKDodEdarViewControllerInterface>(liveRoom)) room->webviewSendGift();
}

bool isPageOfClass(const ui::ViewControllerPtr& page, const std::string& className) {
  if (!page) return false;
  // A real page matches through its class, a placeholder only through the name it was made under.
  // A placeholder for "YRKHpPaymentViewController" therefore counts as that page although its C++
  // type is ShellStandInPage. A null page matches nothing.
  if (page->isKindOf(className)) return true;
  auto standIn = std::dynamic_pointer_cast<ShellStandInPage>(page);
  return standIn && standIn->pageName() == className;
}

bool YRKBrowserCommandServices::isPaymentPage(const ui::ViewControllerPtr& page) const {
  return isPageOfClass(page, "YRKHpPaymentViewController");
}

void YRKBrowserCommandServices::doHpPayment(const ui::ViewControllerPtr& page, const fnd::Value& info, int64_t payType) {
  // This asks for the payment interface, whereas isPaymentPage goes by class name. A page accepted
  // there by name but lacking the interface gets no payment call.
  if (auto recharge = std::dynamic_pointer_cast<YRKCoinRechargePage>(page))
    recharge->doHpPaymentWithInfo(info, static_cast<int32_t>(payType));
}

void YRKBrowserCommandServices::rechargeCoins(int64_t amount) { openCoinRecharge(amount, nullptr, nullptr); }

void YRKBrowserCommandServices::openCoinRecharge(int64_t balance, std::function<void()> done,
                                                 std::function<void()> cancel) {
  // The page is created by name and then checked for its interface, so an unregistered class and a
  // page of another type end the same way: a log line, with neither `done` nor `cancel` called.
  auto page = std::dynamic_pointer_cast<YRKCoinRechargePage>(fnd::ClassRegistry::shared().create(kCoinRechargePageClass));
  if (!page) {
    CMLOG(CMLogLevelWarn, "coin recharge: no payment page is registered");
    return;
  }
  page->doRechargeWithHVD(balance, std::move(done), std::move(cancel));
}

void YRKBrowserCommandServices::reconnectMarket() {
  auto market = DLDataManagement::sharedDLDataManagement().yrkMarketDataManagement();
  if (!market) return;
  // The queue is emptied before the connection is dropped, so requests queued for the old
  // connection are not there when the new one is opened.
  market->clearRequestQueue();
  market->disConnect();
  market->doConnectServer(true);
}

// Any `kit` other than 1 or 2 presents nothing. `quit` is used by kit 2 only; kit 1 drops it.
void YRKBrowserCommandServices::presentAccountKit(int kit, const fnd::Value& parameters, std::function<void()> quit) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  if (kit == 1) {
    // The engine is started before its page is built and presented.
    sdk::AccountOpeningEngine::shared().start();
    // The page gets its own copy of the parameters, or an empty dictionary when the caller passed
    // something else, so it can count on a dictionary.
    auto page = std::make_shared<sdk::AccountOpeningPage>(parameters.isDictionary() ? parameters.copy()
                                                                                     : fnd::Value::dictionary());
    page->setStatusBarBackgroundColor(gfx::Color::red());
    nav->presentViewController(page, true);
  } else if (kit == 2) {
    auto page = std::make_shared<sdk::AccountEntryPage>();
    page->setExt(parameters.stringFor("ext"));
    page->setChannel(parameters.stringFor("channel"));
    page->setType(parameters.stringFor("type"));
    page->setConfigUrl(parameters.stringFor("configUrl"));
    page->setMobileNo(parameters.stringFor("mobileNo"));
    page->setQuitCallback(std::move(quit));
    nav->presentViewController(page, true);
  }
}

void registerBrowserCommandStandInPages(fnd::ClassRegistry& registry) { registerPageJumpStandInPages(registry); }

}  // namespace yrk
